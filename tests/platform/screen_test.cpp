/*
 * These tests write to a text screen of 25 rows by 80 columns and read it back as cells, rows and
 * whole dumps. Rows and columns count from 1, and output beyond an edge is cut off rather than
 * wrapped or scrolled. One dump holds the characters as UTF-8, the other the attributes as hex
 * digits, and together they can be parsed back into an image. The screen is shared, so the tests
 * reset it wherever earlier output would disturb a check.
 */
#include "platform/screen.h"

#include "console_fixture.h"
#include "platform/cp437.h"

namespace ts {
namespace {

using ScreenTest = ConsoleTest;

// Skips row - 1 line ends and cuts out the next line. The row must exist: past the last line find
// gives npos, and npos + 1 is 0, which would start again at the top.
std::string line(int row) {
  const std::string dump = screen().dump_text();
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
  return dump.substr(start, dump.find('\n', start) - start);
}

TEST_F(ScreenTest, PrintClipsAtEveryEdge) {
  struct Case {
    int row, col;
    std::string_view text;
    int check_row;
    std::string_view expected_row_start;  // the first columns of check_row
  };
  // In the first case a, b and c fall on columns -2, -1 and 0, so d lands on column 1.
  const Case cases[] = {
      {1, -2, "abcdef", 1, "def "},  // columns before 1 are dropped
      {0, 1, "never", 1, "    "},    // row 0: nothing
      {26, 1, "never", 25, "    "},  // row 26: nothing
      {3, 81, "never", 3, "    "},
  };
  for (const Case& c : cases) {
    reset_screen();
    screen().print_at(c.row, c.col, c.text, 0x1F);
    EXPECT_EQ(screen().row_text(c.check_row).substr(0, c.expected_row_start.size()),
              c.expected_row_start)
        << c.row << "," << c.col;
  }
  reset_screen();
  screen().print_at(2, 78, "xyzw", 0x1F);
  // x, y and z fill columns 78 to 80; w is dropped and does not move to the next row.
  EXPECT_EQ(screen().row_text(2).substr(77), "xyz");
  screen().paint_row(4, -5, 1000, 0x4E);
  EXPECT_EQ(screen().cell(4, 80).attr, 0x4E);
  EXPECT_EQ(screen().cell(4, 1).attr, 0x4E);
}

TEST_F(ScreenTest, DumpsShowGlyphsAndHexAttributes) {
  const std::string text{'\x11', 'A', '\x10', '\xCD', '\xFB'};
  screen().print_at(1, 1, text, 0x9E);
  // Four of the glyphs take 3 bytes each in UTF-8 and the A takes 1, which makes 13; the other 75
  // cells are blanks.
  EXPECT_EQ(line(1).substr(0, 13), "\u25C4A\u25BA\u2550\u221A");
  EXPECT_EQ(line(1).size(), 13 + 75u);  // 80 cells, glyphs as UTF-8
  const std::string attrs = screen().dump_attrs();
  EXPECT_EQ(attrs.substr(0, 12), "9E9E9E9E9E07");
  // Each row has 80 cells of two hex digits and a line end, 161 characters.
  EXPECT_EQ(attrs.size(), 25u * 161u);
  EXPECT_EQ(utf8_to_cp437(line(1)).value().substr(0, 5), text);
}

TEST_F(ScreenTest, ColorLocatePrintMovesTheCursor) {
  // Adding 16 to the colour asks for blinking, which is the top bit of the attribute: 0x80 + 1 *
  // 16 + 15 is 0x9F.
  screen().COLOR(15 + 16, 1);
  screen().LOCATE(5, 10);
  screen().PRINT("Hi");
  screen().PRINT("!");
  EXPECT_EQ(screen().row_text(5).substr(9, 3), "Hi!");
  EXPECT_EQ(screen().cell(5, 10).attr, 0x9F);
  EXPECT_EQ(screen().cursor_col(), 13);
  screen().LOCATE(6, 79);
  screen().PRINT("abcd");
  EXPECT_EQ(screen().row_text(6).substr(78), "ab");
  // After a cut-off print the cursor stays on the last column instead of moving to column 81.
  EXPECT_EQ(screen().cursor_col(), 80);
  EXPECT_EQ(split_attr(0x9F).fg, 31);
  EXPECT_EQ(split_attr(0x9F).bg, 1);
}

TEST_F(ScreenTest, SaveOverwriteRestoreIsExact) {
  // The character values run on from cell to cell and wrap at 256, so the 2,000 cells hold every
  // byte value, 0 included.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      screen().put(r, c, static_cast<std::uint8_t>(r * 80 + c), static_cast<std::uint8_t>(r + c));
  const ScreenImage saved = screen().save();
  const std::string before = screen().dump_text() + screen().dump_attrs();
  screen().clear(0x70);
  screen().print_at(12, 30, "overwritten", 0x4F);
  screen().restore(saved);
  EXPECT_EQ(screen().dump_text() + screen().dump_attrs(), before);
  ScreenImage read_back = saved;  // byte 0 shows as a blank and reads back as one
  for (Cell& cell : read_back)
    if (cell.ch == 0) cell.ch = ' ';
  EXPECT_EQ(parse_screen_dump(screen().dump_text(), screen().dump_attrs()), read_back);
  EXPECT_FALSE(parse_screen_dump("short\n", screen().dump_attrs()).has_value());
  EXPECT_FALSE(parse_screen_dump(screen().dump_text(), "zz\n").has_value());

  // The snapshot covers the cursor's place and visibility as well as the cells, so both are
  // changed before it is taken.
  screen().set_cursor(7, 9);
  screen().show_cursor(false);
  const ScreenState state = screen().snapshot();
  reset_screen();
  screen().restore_state(state);
  EXPECT_EQ(screen().snapshot(), state);
  EXPECT_FALSE(screen().cursor_visible());
}

}  // namespace
}  // namespace ts
