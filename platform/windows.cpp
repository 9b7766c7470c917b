/*
 * Keeps a stack of framed windows on the shared screen. Opening one saves the screen image and the
 * cursor before it draws; printing and cursor moves then go through the box of the top entry, or
 * straight to screen positions when the stack is empty. Closing copies the saved cells of that box
 * back and pops the entry, so windows come off in reverse order of opening.
 */
#include "platform/windows.h"

#include <algorithm>

#include "platform/boxes.h"

namespace ts {

void Windows::open(int number, int rows, int cols, int frame, std::uint8_t attr, int option) {
  rows = std::clamp(rows, 1, kScreenRows);
  cols = std::clamp(cols, 1, kScreenCols);
  const int height = std::min(rows + 2, kScreenRows);
  const int width = std::min(cols + 2, kScreenCols);
  Window w{number, 0, 0, 0, 0, screen().save(), screen().cursor()};
  w.top = (kScreenRows - height) / 2 + 1;
  w.left = (kScreenCols - width) / 2 + 1;
  // The box may run past the screen edge: rows = kScreenRows gives top 1 and bottom kScreenRows +
  // 2, which is why close() tests on_screen.
  w.bottom = w.top + rows + 1;
  w.right = w.left + cols + 1;
  if (frame != 0) BOXDRAW(w.top, w.left, w.bottom, w.right, frame, attr, 0);
  if (option != 0) fill_rect(w.top + 1, w.left + 1, w.bottom - 1, w.right - 1, ' ', attr);
  open_.push_back(w);
}

void Windows::print(int row, int col, std::string_view text, std::uint8_t attr) {
  if (open_.empty()) {
    screen().print_at(row, col, text, attr);
    return;
  }
  const Window& w = open_.back();
  const int r = w.top + row;
  if (r < w.top || r > w.bottom) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long c = static_cast<long>(w.left) + col + static_cast<long>(i);
    if (c > w.right) break;
    if (c >= w.left) screen().put(r, static_cast<int>(c), static_cast<std::uint8_t>(text[i]), attr);
  }
}

void Windows::locate(int row, int col) {
  if (open_.empty()) {
    screen().set_cursor(row, col);
    return;
  }
  const Window& w = open_.back();
  screen().set_cursor(std::clamp(w.top + row, w.top, w.bottom),
                      std::clamp(w.left + col, w.left, w.right));
}

void Windows::close() {
  if (open_.empty()) return;
  const Window& w = open_.back();
  Screen& s = screen();
  for (int r = w.top; r <= w.bottom; ++r) {
    for (int c = w.left; c <= w.right; ++c) {
      if (!Screen::on_screen(r, c)) continue;
      // The image is stored row by row from index 0, so cell (2, 1) is at kScreenCols.
      const Cell cell = w.under[static_cast<std::size_t>((r - 1) * kScreenCols + c - 1)];
      s.put(r, c, cell.ch, cell.attr);
    }
  }
  const CursorState cursor = w.cursor;
  s.set_cursor(cursor.row, cursor.col);
  // w refers into the stack, so the pop has to come last.
  open_.pop_back();
}

void Windows::close_all() {
  while (!open_.empty()) close();
}

Windows& windows() {
  static Windows instance;
  return instance;
}

void reset_windows() {
  // Discards the saved images without writing them back, unlike close_all().
  windows() = Windows();
}

}  // namespace ts
