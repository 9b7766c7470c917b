/*
 * Drives ERRMSG with scripted keys and looks at the screen images taken at each key read. One test
 * covers which keys close the box and what they return, the other where the box and its lines are
 * drawn and that the screen comes back afterwards.
 */
#include "common/errmsg.h"
#include "msg_support.h"

namespace ts::test {
namespace {

using ErrmsgTest = MsgTest;

TEST_F(ErrmsgTest, KeysThatCloseTheBox) {
  struct Case {
    std::int16_t mode;
    const char* script;
    std::int16_t key;
    std::size_t keys_read;
  };
  for (const Case& c :
       {Case{0, "{Enter}", 0, 1}, Case{0, "{Esc}", 1, 1}, Case{0, "{Alt-Q}", 5, 1},
        Case{0, "{Alt-P}", 25, 1}, Case{0, "a", 0, 1}, Case{0, "{F1}", 0, 1}, Case{7, "q", 0, 1},
        Case{-1, "a{Enter}", 0, 2}, Case{-1, "x{Up}{Esc}", 1, 3}, Case{-1, "{Alt-W}{Alt-P}", 25, 2},
        Case{-1, "{Char 16}{Alt-Q}", 5, 2}}) {
    shots.clear();
    keys(c.script);
    // The key variable works both ways: it carries the mode in and the answer out. With -1 the box
    // ignores everything but Enter, Esc, Alt-P and Alt-Q; with 0 or 7 the first key closes it, and
    // an ordinary key answers 0.
    std::int16_t key = c.mode;
    ERRMSG({"a", "b", "c", "d"}, key, 0x4F);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(shots.size(), c.keys_read) << c.script;
  }
}

TEST_F(ErrmsgTest, DrawsTheBoxAndRestoresTheScreen) {
  // The filled row shows the box edges exactly: # must survive in columns 13 and 67, just outside
  // the frame at 14 and 66.
  screen().print_at(9, 1, std::string(80, '#'), 0x02);
  screen().print_at(24, 20, "under the box", 0x03);
  const ScreenImage before = screen().save();
  keys("{Enter}");
  std::int16_t key = 0;
  const std::string line48(48, 'x'), line49(49, 'y');
  ERRMSG({"List Reference Error", line48, line49, std::string(50, 'z')}, key, 0x4F);
  ASSERT_EQ(shots.size(), 1u);
  const ScreenImage& box = shots[0];
  EXPECT_EQ(text_at(box, 8, 14, 53), std::string("\xC9").append(51, '\xCD').append("\xBB"));
  EXPECT_EQ(text_at(box, 16, 14, 53), std::string("\xC8").append(51, '\xCD').append("\xBC"));
  EXPECT_EQ(text_at(box, 9, 13, 55), std::string("#\xBA").append(51, ' ').append("\xBA#"));
  // "List Reference Error" has 20 characters: column 14 + 15.
  EXPECT_EQ(text_at(box, 10, 29, 20), "List Reference Error");
  EXPECT_EQ(text_at(box, 10, 28, 1), " ");
  EXPECT_EQ(text_at(box, 11, 15, 51), std::string(51, ' '));
  // A line of 48 characters starts in column 15, inside the frame; with 49 or more it starts in
  // column 14 and overwrites the frame.
  EXPECT_EQ(text_at(box, 12, 14, 50), "\xBA" + line48 + " ");
  EXPECT_EQ(text_at(box, 13, 14, 49), line49);
  EXPECT_EQ(text_at(box, 14, 14, 50), std::string(50, 'z'));
  EXPECT_EQ(attr_at(box, 8, 14), 0x4F);
  EXPECT_EQ(attr_at(box, 15, 40), 0x4F);
  EXPECT_EQ(attr_at(box, 16, 66), 0x4F);
  EXPECT_EQ(attr_at(box, 16, 67), kDefaultAttr);
  EXPECT_TRUE(screen().save() == before);
}

}  // namespace
}  // namespace ts::test
