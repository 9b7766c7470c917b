// The 80 x 25 text screen: a virtual cell buffer that every program draws into.
//
// Rows 1-25 and columns 1-80. A cell is a code page 437 byte and an attribute byte (bits 0-3
// foreground, 4-6 background, 7 blink). Nothing is ever written outside the buffer: every
// operation clips at the screen's edge, whatever coordinates the caller passes.
//
//   ts::screen()                 the process-wide screen; ts::reset_screen() blanks it for tests
//   print_at(row, col, text, a)  the run time's print at a row and column: no scrolling, clipped
//   put(row, col, ch, a) / cell(row, col)
//   COLOR(fg, bg), LOCATE(row, col), PRINT(text)
//                                the run time's colour pair, cursor and print at the cursor (the
//                                cursor moves along; fg 16-31 blink)
//   paint_row(row, col, count, a) the colour of a row segment (characters kept)
//   save() / restore(image)      whole-screen save and restore (cells only, not the cursor)
//   cursor: cursor_row/col, set_cursor, show_cursor, cursor_visible, cursor shape (start, end)
//   snapshot() / restore_state() the cells and the cursor as plain data, for the state file
//   dump_text() / dump_attrs()   25 lines of UTF-8 glyphs, and of attributes as two hex digits
//                                per cell; each line ends in "\n"
//   parse_screen_dump(text, attrs)  the two dumps read back into cells (std::nullopt when they
//                                are not 25 lines of 80 glyphs and of 160 hex digits); byte 0
//                                shows as a blank and reads back as one
//   make_attr(fg, bg) / split_attr(a)  an attribute from colours and back (fg 16-31 blink)
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr std::uint8_t kDefaultAttr = 0x07;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kDefaultAttr;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells of the whole screen in video-memory order (row by row).
using ScreenImage = std::array<Cell, kScreenRows * kScreenCols>;

struct CursorState {
  int row = 1;
  int col = 1;
  bool visible = true;
  int start_line = 6;  // cursor shape: scan lines of a CGA cell (0-7)
  int end_line = 7;
  friend bool operator==(const CursorState&, const CursorState&) = default;
};

// Everything the screen keeps between two invocations of the runner.
struct ScreenState {
  ScreenImage cells{};
  CursorState cursor{};
  int fg = 7;  // the run time's current colour pair
  int bg = 0;
  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

std::uint8_t make_attr(int fg, int bg);
struct Colours {
  int fg;  // 0-15, plus 16 when blinking
  int bg;  // 0-7
};
Colours split_attr(std::uint8_t attr);

class Screen {
 public:
  Screen();

  static bool on_screen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
  }

  Cell cell(int row, int col) const;  // a blank default cell outside the screen
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void print_at(int row, int col, std::string_view text, std::uint8_t attr);
  void paint_row(int row, int col, int count, std::uint8_t attr);
  void clear(std::uint8_t attr = kDefaultAttr);

  // The run time's COLOR, LOCATE and PRINT.
  void COLOR(int fg, int bg);
  void LOCATE(int row, int col);
  void PRINT(std::string_view text);
  std::uint8_t current_attr() const { return make_attr(fg_, bg_); }

  const CursorState& cursor() const { return cursor_; }
  int cursor_row() const { return cursor_.row; }
  int cursor_col() const { return cursor_.col; }
  void set_cursor(int row, int col);  // clamped into the screen
  void show_cursor(bool visible) { cursor_.visible = visible; }
  bool cursor_visible() const { return cursor_.visible; }
  void set_cursor_shape(int start_line, int end_line);

  const ScreenImage& cells() const { return cells_; }
  ScreenImage save() const { return cells_; }
  void restore(const ScreenImage& image) { cells_ = image; }

  ScreenState snapshot() const;
  void restore_state(const ScreenState& state);

  std::string row_text(int row) const;  // the 80 bytes of a row
  std::string dump_text() const;
  std::string dump_attrs() const;

 private:
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  }

  ScreenImage cells_{};
  CursorState cursor_{};
  int fg_ = 7;
  int bg_ = 0;
};

std::optional<ScreenImage> parse_screen_dump(std::string_view text, std::string_view attrs);

Screen& screen();
void reset_screen();

}  // namespace ts
