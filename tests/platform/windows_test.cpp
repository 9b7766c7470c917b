/*
 * Opens windows on a filled screen, prints into them and closes them, comparing text and
 * attributes with dumps taken before each opening. Windows stack: closing one brings back what lay
 * under it, and after the last the cursor returns as well. Window coordinates count from the
 * frame, so row r and column c of the first window are screen row 6 + r and column 15 + c.
 */
#include "platform/windows.h"

#include "console_fixture.h"

namespace ts {
namespace {

using WindowsTest = ConsoleTest;

TEST_F(WindowsTest, NestedWindowsDrawAndRestore) {
  // Each row gets its own letter, so a row restored in the wrong place would show; row 8 is "i".
  for (int r = 1; r <= 25; ++r)
    screen().print_at(r, 1, std::string(80, static_cast<char>('a' + r % 26)), 0x07);
  screen().set_cursor(3, 4);
  const std::string before = screen().dump_text() + screen().dump_attrs();

  windows().open(windows().current() + 1, 12, 50, 2, 0x70, -1);
  EXPECT_EQ(windows().current(), 1);
  // 12 x 50 interior, centred: frame rows 6-19, columns 15-66.
  EXPECT_EQ(screen().cell(6, 15).ch, 201);
  EXPECT_EQ(screen().cell(19, 66).ch, 188);
  EXPECT_EQ(screen().cell(7, 16).ch, ' ');
  EXPECT_EQ(screen().cell(7, 16).attr, 0x70);
  windows().print(9, 11, "Press", 0x70);
  EXPECT_EQ(screen().row_text(15).substr(25, 5), "Press");
  windows().print(2, 0, "edge", 0x70);  // column 0 is the left frame
  EXPECT_EQ(screen().row_text(8).substr(14, 4), "edge");
  // Column 49 is screen column 15 + 49 = 64, which leaves 64 to 66 for "cli"; the cells behind the
  // frame keep the row's letter.
  windows().print(2, 49, "clipped", 0x70);  // stops on the right frame
  EXPECT_EQ(screen().row_text(8).substr(63, 3), "cli");
  EXPECT_EQ(screen().row_text(8).substr(66, 2), std::string(2, static_cast<char>('a' + 8)));
  windows().locate(10, 15);
  EXPECT_EQ(screen().cursor_row(), 16);
  EXPECT_EQ(screen().cursor_col(), 30);

  const std::string with_one = screen().dump_text() + screen().dump_attrs();
  windows().open(2, 3, 10, 1, 0x1F, 0);
  windows().print(1, 1, "inner", 0x1F);
  windows().close();
  EXPECT_EQ(screen().dump_text() + screen().dump_attrs(), with_one);
  windows().close();
  EXPECT_EQ(windows().current(), 0);
  EXPECT_EQ(screen().dump_text() + screen().dump_attrs(), before);
  EXPECT_EQ(screen().cursor_row(), 3);
  windows().close();  // nothing open: nothing happens
}

TEST_F(WindowsTest, OversizedWindowStaysOnScreen) {
  windows().open(1, 100, 200, 2, 0x70, -1);
  // Both the window and the text exceed 25 x 80, and the text starts at negative coordinates, so
  // drawing must be clipped on all sides and closing must still restore the corners.
  windows().print(-10, -10, std::string(300, 'x'), 0x70);
  windows().close();
  EXPECT_EQ(screen().cell(1, 1).ch, ' ');
  EXPECT_EQ(screen().cell(25, 80).attr, kDefaultAttr);
}

}  // namespace
}  // namespace ts
