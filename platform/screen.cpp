/*
 * Keeps the text screen as one flat array of cells addressed by 1-based rows and columns. The
 * array index itself is unchecked, so the drawing calls test or clip their coordinates before
 * using it. Printing at the cursor goes through the same clipped print and then moves the cursor,
 * which is clamped to the screen. The dumps turn the cells into text, and the parser builds a
 * separate cell image from such text without touching the screen.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace ts {

std::uint8_t make_attr(int fg, int bg) {
  // Blink travels as bit 4 of the foreground but is stored in bit 7: fg 20 with bg 1 gives 80h +
  // 10h + 4 = 94h.
  const int blink = (fg & 16) != 0 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((bg & 7) << 4) | (fg & 15));
}

Colours split_attr(std::uint8_t attr) {
  // The mask with 7 keeps the blink bit out of the background: 94h splits into fg 4 + 16 = 20 and
  // bg 1.
  return Colours{(attr & 15) | ((attr & 0x80) != 0 ? 16 : 0), (attr >> 4) & 7};
}

Screen::Screen() {
  clear();
}

Cell Screen::cell(int row, int col) const {
  if (!on_screen(row, col)) return Cell{};
  return cells_[index(row, col)];
}

void Screen::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!on_screen(row, col)) return;
  cells_[index(row, col)] = Cell{ch, attr};
}

void Screen::print_at(int row, int col, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > kScreenRows) return;
  // The columns of the text that are on the screen.
  const long first = std::max<long>(col, 1);
  // Five bytes at column 78 end at 80, so three are written; at column -2 the loop covers columns
  // 1 and 2 and takes text[3] and text[4]. Empty text puts the last column before the first, and
  // nothing is written.
  const long last =
      std::min<long>(static_cast<long>(col) + static_cast<long>(text.size()) - 1, kScreenCols);
  for (long c = first; c <= last; ++c)
    cells_[index(row, static_cast<int>(c))] =
        Cell{static_cast<std::uint8_t>(text[static_cast<std::size_t>(c - col)]), attr};
}

void Screen::paint_row(int row, int col, int count, std::uint8_t attr) {
  if (row < 1 || row > kScreenRows || count <= 0) return;
  const int first = std::max(col, 1);
  const long last = std::min<long>(static_cast<long>(col) + count - 1, kScreenCols);
  for (long c = first; c <= last; ++c) cells_[index(row, static_cast<int>(c))].attr = attr;
}

void Screen::clear(std::uint8_t attr) {
  // Cursor visibility and shape and the current colour pair survive a clear; only the cells and
  // the position change.
  cells_.fill(Cell{' ', attr});
  cursor_.row = 1;
  cursor_.col = 1;
}

void Screen::COLOR(int fg, int bg) {
  // Out-of-range colours wrap instead of being refused: 33 becomes 1.
  fg_ = fg & 31;
  bg_ = bg & 7;
}

void Screen::LOCATE(int row, int col) {
  set_cursor(row, col);
}

void Screen::PRINT(std::string_view text) {
  print_at(cursor_.row, cursor_.col, text, current_attr());
  const long end = static_cast<long>(cursor_.col) + static_cast<long>(text.size());
  // Text that reaches the right edge leaves the cursor on column 80 of the same row, so the next
  // PRINT starts by overwriting that cell.
  cursor_.col = static_cast<int>(std::min<long>(end, kScreenCols));
}

void Screen::set_cursor(int row, int col) {
  cursor_.row = std::clamp(row, 1, kScreenRows);
  cursor_.col = std::clamp(col, 1, kScreenCols);
}

void Screen::set_cursor_shape(int start_line, int end_line) {
  cursor_.start_line = start_line & 31;
  cursor_.end_line = end_line & 31;
}

ScreenState Screen::snapshot() const {
  return ScreenState{cells_, cursor_, fg_, bg_};
}

void Screen::restore_state(const ScreenState& state) {
  cells_ = state.cells;
  cursor_ = state.cursor;
  // A saved position or colour may be out of range, so both pass through the normal setters: row 0
  // becomes 1.
  set_cursor(cursor_.row, cursor_.col);
  COLOR(state.fg, state.bg);
}

std::string Screen::row_text(int row) const {
  std::string text;
  if (row < 1 || row > kScreenRows) return text;
  text.reserve(kScreenCols);
  for (int c = 1; c <= kScreenCols; ++c) text += static_cast<char>(cells_[index(row, c)].ch);
  return text;
}

std::string Screen::dump_text() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += cp437_to_utf8(row_text(r));
    out += '\n';
  }
  return out;
}

std::string Screen::dump_attrs() const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(kScreenRows * (kScreenCols * 2 + 1));
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const std::uint8_t a = cells_[index(r, c)].attr;
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += '\n';
  }
  return out;
}

namespace {

// The next line of a dump, without its line end; false at the end of the text.
bool next_line(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  const std::size_t end = text.find('\n');
  line = text.substr(0, end);
  // A last line without a line end is still returned, and the text is then emptied; adding 1 to
  // npos would wrap to 0 and never advance.
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<ScreenImage> parse_screen_dump(std::string_view text, std::string_view attrs) {
  ScreenImage cells{};
  std::string_view line;
  for (int r = 0; r < kScreenRows; ++r) {
    if (!next_line(text, line)) return std::nullopt;
    const auto bytes = utf8_to_cp437(line);
    // The width is checked after the conversion because one glyph can take several UTF-8 bytes.
    if (!bytes || bytes->size() != kScreenCols) return std::nullopt;
    for (int c = 0; c < kScreenCols; ++c)
      cells[static_cast<std::size_t>(r * kScreenCols + c)].ch =
          static_cast<std::uint8_t>((*bytes)[static_cast<std::size_t>(c)]);
    // The exact width keeps both digit lookups inside the line: the last cell reads positions 158
    // and 159.
    if (!next_line(attrs, line) || line.size() != kScreenCols * 2) return std::nullopt;
    for (int c = 0; c < kScreenCols; ++c) {
      const int hi = hex_digit(line[static_cast<std::size_t>(2 * c)]);
      const int lo = hex_digit(line[static_cast<std::size_t>(2 * c + 1)]);
      if (hi < 0 || lo < 0) return std::nullopt;
      cells[static_cast<std::size_t>(r * kScreenCols + c)].attr =
          static_cast<std::uint8_t>(hi * 16 + lo);
    }
  }
  return cells;
}

Screen& screen() {
  static Screen instance;
  return instance;
}

void reset_screen() {
  // Assigns into the existing instance, so references obtained earlier stay valid.
  screen() = Screen();
}

}  // namespace ts
