/*
 * Runs the bar menu until an accepted key arrives and reports that key with a selection number.
 * Each pass of GENMEN2 hands BARMENU a starting item and takes back the item the bar ended on. A
 * key that is not accepted starts another pass from that item, so the bar keeps its place.
 */
#include "common/genmen2.h"

#include <cstdlib>
#include <utility>

#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/bar_menu.h"

namespace ts {

namespace {
constexpr int kEsc = 27, kEnter = 13, kDigitOne = 49;
constexpr int kF1 = 59, kF9 = 67, kF10 = 68, kPgUp = 73, kPgDn = 81;
}  // namespace

void GENMEN2(std::string_view /*screen_name*/, int count, int top, int left, int width,
             std::int16_t& selection, std::int16_t& key, int reverse) {
  BarMenu menu{.count = count, .top = top, .left = left, .width = width};
  menu.normal_attr = screen_attr(state().FRAMEATTR);
  menu.bar_attr = screen_attr(state().REVATTR);
  if (reverse != 0) std::swap(menu.normal_attr, menu.bar_attr);
  int last = 0;
  for (;;) {
    int chosen = last > 0 ? last : 1;
    const int code = BARMENU(menu, chosen);
    key = static_cast<std::int16_t>(code);
    selection = static_cast<std::int16_t>(chosen);
    last = chosen;
    const int k = std::abs(code);
    if (k == kEsc) {
      selection = kEsc;
      return;
    }
    // With 3 items, F1 to F3 are codes 59 to 61, and F2 yields 60 - 58 = 2.
    if (k == kF9 || k == kF10 || k == kPgUp || k == kPgDn || (k >= kF1 && k <= count + kF1 - 1)) {
      key = static_cast<std::int16_t>(k);
      selection = static_cast<std::int16_t>(k - (kF1 - 1));
      return;
    }
    if (k == kEnter || (k >= kDigitOne && k <= count + kDigitOne - 1)) return;
  }
}

}  // namespace ts
