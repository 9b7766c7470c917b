/*
 * Checks drawing, filling, scrolling and saving of screen rectangles by reading cells back from
 * the shared screen. Rectangles are given as top, left, bottom and right, counted from 1 with both
 * corners included, except in show_lines(), which takes a height and a width. Strings from
 * row_text() count from 0, so column c is at index c - 1.
 */
#include "platform/boxes.h"

#include <cstdint>

#include "console_fixture.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace ts {
namespace {

using BoxesTest = ConsoleTest;

TEST_F(BoxesTest, FrameStylesAndInterior) {
  struct Case {
    int style;
    std::uint8_t tl, br, h, v;
  };
  // Style 3 joins double horizontal lines to single vertical ones and style 4 does the reverse;
  // 177 is no style number but the character drawn for the whole frame.
  const Case cases[] = {{1, 218, 217, 196, 179},
                        {2, 201, 188, 205, 186},
                        {3, 213, 190, 205, 179},
                        {4, 214, 189, 196, 186},
                        {177, 177, 177, 177, 177}};
  for (const Case& c : cases) {
    reset_screen();
    screen().print_at(3, 3, "keep", 0x07);
    BOXDRAW(2, 2, 4, 8, c.style, 0x1F, 0);
    EXPECT_EQ(screen().cell(2, 2).ch, c.tl);
    EXPECT_EQ(screen().cell(4, 8).ch, c.br);
    EXPECT_EQ(screen().cell(2, 5).ch, c.h);
    EXPECT_EQ(screen().cell(3, 2).ch, c.v);
    EXPECT_EQ(screen().row_text(3).substr(2, 4), "keep");  // fill attribute 0 keeps it
  }
  BOXDRAW(2, 2, 4, 8, 2, 0x1F, 0x2E);
  EXPECT_EQ(screen().row_text(3).substr(2, 5), "     ");
  EXPECT_EQ(screen().cell(3, 3).attr, 0x2E);
}

TEST_F(BoxesTest, NothingOutsideTheScreen) {
  BOXDRAW(-5, -5, 40, 100, 2, 0x1F, 0x1F);
  fill_rect(-1000, -1000, 1000, 1000, 'x', 0x20);
  paint_rect(0, 0, 26, 81, 0x30);
  scroll_rect(-3, -3, 30, 90, 1, 0x07);
  scroll_rect(-3, -3, 30, 90, -1, 0x07);
  screen().set_cursor(-4, 200);
  FPRINT("clipped at the edge", 0x07);
  EXPECT_EQ(screen().cursor_col(), 80);
  // Scrolling up blanks row 25 and scrolling down brings row 24 back into it, so the corner holds
  // the fill character again.
  EXPECT_EQ(screen().cell(25, 80).ch, 'x');
  BOXDRAW(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1, 0x07, 0x07);
  fill_rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 'y', 0x07);
  scroll_rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1, 0x07);
  // A save of a huge rectangle must stay near the screen's size; 27 * 82 leaves room for one extra
  // cell on each side of 25 * 80.
  EXPECT_LE(RECTSAVE(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX).size(), 27u * 82u);
}

TEST_F(BoxesTest, RectSaveRestoreAndScreenWords) {
  screen().print_at(5, 10, "abc", 0x9E);
  const auto words = RECTSAVE(5, 10, 6, 12);
  ASSERT_EQ(words.size(), 6u);
  // Each word has the character in its low byte and the attribute in its high byte: 97 + 256 * 158
  // = 40545.
  EXPECT_EQ(static_cast<std::uint16_t>(words[0]), 'a' + 256 * 0x9E);
  fill_rect(1, 1, 25, 80, '#', 0x07);
  RECTRESTORE(5, 10, 6, 12, words);
  EXPECT_EQ(screen().row_text(5).substr(8, 5), "#abc#");
  EXPECT_EQ(screen().row_text(6).substr(9, 3), "   ");
  EXPECT_EQ(screen().cell(5, 10).attr, 0x9E);

  const auto all = screen_words();
  ASSERT_EQ(all.size(), 2000u);
  // Row 5, column 10 is word (5 - 1) * 80 + (10 - 1) = 329.
  EXPECT_EQ(all[4 * 80 + 9], words[0]);  // video-memory order
  reset_screen();
  restore_screen_words(all);
  EXPECT_EQ(screen_words(), all);
  restore_screen_words(std::span(all).first(3));  // a short table restores what it holds
}

TEST_F(BoxesTest, ScrollMovesOneLine) {
  for (int r = 1; r <= 4; ++r)
    screen().print_at(r, 1, std::string(3, static_cast<char>('0' + r)), 0x07);
  // A positive count moves the text up. Column 3 lies outside the rectangle and keeps its digit,
  // so row 1 reads "22" from row 2 followed by its own "1".
  scroll_rect(1, 1, 3, 2, 1, 0x17);
  EXPECT_EQ(screen().row_text(1).substr(0, 3), "221");
  EXPECT_EQ(screen().row_text(2).substr(0, 3), "332");
  EXPECT_EQ(screen().row_text(3).substr(0, 3), "  3");
  EXPECT_EQ(screen().cell(3, 1).attr, 0x17);
  scroll_rect(1, 1, 3, 2, -1, 0x07);
  EXPECT_EQ(screen().row_text(1).substr(0, 3), "  1");
  EXPECT_EQ(screen().row_text(2).substr(0, 3), "222");
  EXPECT_EQ(screen().row_text(4).substr(0, 3), "444");
}

TEST_F(BoxesTest, LinesFromAHorizontalOffsetAndFprint) {
  const std::vector<std::string> lines = {"first line", "second", "third line"};
  // The first line counts from 0 but the horizontal offset counts from 1: index 1 is "second", and
  // offset 3 starts it at its third character. Rows past the end of the list are blanked in the
  // given attribute.
  show_lines(3, 5, 4, 6, lines, 1, 3, 0x1E);
  EXPECT_EQ(screen().row_text(3).substr(4, 6), "cond  ");
  EXPECT_EQ(screen().row_text(4).substr(4, 6), "ird li");
  EXPECT_EQ(screen().row_text(5).substr(4, 6), "      ");
  EXPECT_EQ(screen().cell(6, 5).attr, 0x1E);
  screen().set_cursor(10, 20);
  FPRINT("here", 0x70);
  FPRINT("", 0x70);
  EXPECT_EQ(screen().row_text(10).substr(19, 4), "here");
  EXPECT_EQ(screen().cursor_col(), 20);
}

}  // namespace
}  // namespace ts
