// ERRMSG: the four-line message box. Saves the screen, draws a double-framed box from row 8,
// column 14 to row 16, column 66 in `attribute` (frame and cleared interior), prints line 1 on
// row 10 and lines 2 to 4 on rows 12 to 14, each at column 14 + INT((50 - L) / 2) when its length
// L is below 50, else at column 14; waits for a key and restores the screen.
//
// `key` on entry is the mode: -1 waits for one of Enter (key 0), Esc (1), Alt-Q (5) and Alt-P
// (25); any other value also lets every other key close the box, with key 0.
#pragma once

#include <cstdint>

#include "common/box_lines.h"

namespace ts {

void ERRMSG(const BoxLines& lines, std::int16_t& key, int attribute);

}  // namespace ts
