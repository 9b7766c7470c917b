// The small value rules the Form 1041 supplementary loaders share: a typed value is blank when
// its first character is a blank, an amount is printed as its decimal text, a check box as "X".
#pragma once

#include <string>
#include <string_view>

#include "common/state_block.h"
#include "platform/amount.h"
#include "platform/number_text.h"

namespace ts {

inline bool blank_value(std::string_view value) {
  return value.empty() || value.front() == ' ';
}

// An amount as a print value: its decimal text, a minus sign kept, no leading blank.
inline std::string amount_value(Amount value) {
  return decimal_text(value);
}

// Print field n := text (built as a string first: GCC 12 warns falsely on a literal assigned).
inline void put_field(int n, std::string_view text) {
  state().FLDVAL(n) = std::string(text);
}

// The check-box mark "X" in print field n.
inline void mark_field(int n) {
  put_field(n, "X");
}

}  // namespace ts
