// The run time's bar menu over items that are already on the screen.
//
// The items stand on rows top, top + step, ... (count items), each `width` columns from `left`.
// The bar (bar_attr) marks the selected item; the others carry normal_attr. Up and Down move the
// bar (wrapping), Home and End go to the first and last item; a digit 1-9 of an item moves the
// bar to it and ends the menu. Every other key ends the menu. The selection is left in
// `selection` (a selection outside 1..count opens on item 1); the item rows keep the normal
// attribute afterwards, the chosen one the bar.
//
//   BARMENU(spec, selection) -> key: the character code of an ordinary key, the negated scan code
//                               of an extended key (as the helper library reads keys)
#pragma once

#include <cstdint>

namespace ts {

struct BarMenu {
  int count = 1;
  int top = 1;
  int left = 1;
  int width = 1;
  int step = 1;  // rows from one item to the next
  std::uint8_t normal_attr = 0x07;
  std::uint8_t bar_attr = 0x70;
};

int BARMENU(const BarMenu& menu, int& selection);

}  // namespace ts
