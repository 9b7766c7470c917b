/*
 * Runs the menu by repainting the attributes of the item rows. Each pass paints the bar, waits for
 * a key, and either moves the bar or returns.
 */
#include "platform/bar_menu.h"

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

int BARMENU(const BarMenu& menu, int& selection) {
  // At least one item is assumed, so wrapping and the reset to 1 stay in range.
  const int count = menu.count < 1 ? 1 : menu.count;
  if (selection < 1 || selection > count) selection = 1;
  auto paint = [&](int item, std::uint8_t attr) {
    screen().paint_row(menu.top + (item - 1) * menu.step, menu.left, menu.width, attr);
  };
  for (int i = 1; i <= count; ++i) paint(i, menu.normal_attr);
  for (;;) {
    paint(selection, menu.bar_attr);
    const Key key = keyboard().read_key();
    int next = selection;
    if (key.extended && key.code == scan::kUp) {
      next = selection > 1 ? selection - 1 : count;
    } else if (key.extended && key.code == scan::kDown) {
      next = selection < count ? selection + 1 : 1;
    } else if (key.extended && key.code == scan::kHome) {
      next = 1;
    } else if (key.extended && key.code == scan::kEnd) {
      next = count;
    } else {
      if (!key.extended && key.code >= '1' && key.code <= '9' && key.code - '0' <= count) {
        // Returning skips the repaint below, so the digit moves the bar itself. With five items
        // "3" selects item 3, while "7" leaves the selection alone.
        paint(selection, menu.normal_attr);
        selection = key.code - '0';
        paint(selection, menu.bar_attr);
      }
      return key_code(key);
    }
    paint(selection, menu.normal_attr);
    selection = next;
  }
}

}  // namespace ts
