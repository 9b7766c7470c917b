// ERRDISP: the run-time error window, a 12 x 50 framed window over the screen.
//
// With a run-time error pending (inside the program's error handler) it shows on its rows 2, 4,
// 5 and 6 "A PRINTER ERROR has been detected" (errors 24, 25, 27, 57) or "An ERROR has been
// detected", the run time's text of the error ("****" above 77), "Line: " and the error line
// (a blank when there is none) and "Program: " and the trimmed program id (a blank when empty,
// cut to 48 characters); each non-empty element of `lines` replaces the text of its row. With no
// error pending it shows the four elements of `lines`. Rows 9 and 10 ask for Enter or Esc.
//
// `key` returns 0 for Enter (retry), 1 for Esc (leave), 2 for "R" or "r" (or an extended key of
// scan code 82), 3 for "c"; other keys are ignored, and the wait has no time limit. An
// `attribute` of 0 is replaced by 112 (black on white), also in the caller's variable. The window
// is closed afterwards, restoring what was under it, and the cursor shown again if it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/box_lines.h"

namespace ts {

inline constexpr int kErrorWindowRows = 12;
inline constexpr int kErrorWindowCols = 50;

void ERRDISP(const BoxLines& lines, std::string_view program_id, std::int16_t& key,
             std::int16_t& attribute);

}  // namespace ts
