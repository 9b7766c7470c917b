// FIXLINE: draws the message line, the double rule on row 24 (78 characters of code 205 from
// column 2) in FRAMEATTR.
#pragma once

namespace ts {

inline constexpr int kMessageRow = 24;
inline constexpr unsigned char kRuleChar = 205;

void FIXLINE();

}  // namespace ts
