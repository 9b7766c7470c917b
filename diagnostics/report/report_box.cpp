/*
 * Paints the box and its texts straight onto the screen in the attribute REVATTR holds at that
 * moment. draw_report_box blanks the whole area, so it has to come before any centred text.
 */
#include "diagnostics/report/report.h"

#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/integers.h"
#include "platform/screen.h"

namespace ts {

namespace {

constexpr int kLeft = 16, kRight = 63, kInner = kRight - kLeft - 1;

std::uint8_t box_attr() {
  return static_cast<std::uint8_t>(state().REVATTR);
}

}  // namespace

void draw_report_box(int top, std::span<const std::string> texts) {
  // Two texts from row 10 put the bottom frame on row 13.
  const int bottom = top + static_cast<int>(texts.size()) + 1;
  fill_rect(top, kLeft, bottom, kRight, ' ', box_attr());
  BOXDRAW(top, kLeft, bottom, kRight, 2, box_attr(), 0);
  for (std::size_t i = 0; i < texts.size(); ++i)
    screen().print_at(top + 1 + static_cast<int>(i), kLeft + 2, texts[i], box_attr());
}

void centre_in_report_box(int row, std::string_view text) {
  screen().print_at(row, kLeft + 1, std::string(kInner, ' '), box_attr());
  // Ten characters start at 17 + 36 / 2 = 35.
  const int col = CINT(kLeft + 1 + (kInner - static_cast<double>(text.size())) / 2);
  screen().print_at(row, col, text, box_attr());
}

}  // namespace ts
