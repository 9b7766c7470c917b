// GENMEN2: the bar menu over items already on the screen (`screen_name` is not used).
//
// The bar moves over `count` rows from `top`, columns `left` to left + width - 1, in REVATTR over
// FRAMEATTR (exchanged when `reverse` is non-zero). The menu always opens on item 1. It ends on:
//   Esc                       selection 27;
//   F1 to the function key of the last item, F9, F10, PgUp, PgDn
//                             key := the scan code, selection := scan code - 58 (F1 = 1 ...
//                             F10 = 10, PgUp = 15, PgDn = 23);
//   Enter, digit 1 to the digit of the last item
//                             selection as the bar menu left it;
// and goes on over any other key. `key` is the bar menu's key (a character code, or the negated
// scan code of an extended key) except for the function keys above.
#pragma once

#include <cstdint>
#include <string_view>

namespace ts {

void GENMEN2(std::string_view screen_name, int count, int top, int left, int width,
             std::int16_t& selection, std::int16_t& key, int reverse);

}  // namespace ts
