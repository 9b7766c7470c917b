/*
 * Checks the routines that write on a message row: the rule, the blinking message, the message
 * that waits for a key, and the exchange of the two attributes. Expected colours come from the
 * state block values set by the fixture, such as 0x1F for FRAMEATTR and 0x70 for REVATTR. What
 * stays on the screen is read directly, but ERRWAIT wipes its message before it returns, so that
 * text is read from the image saved when the key was taken.
 */
#include <string>

#include "common/centre.h"
#include "common/message_line.h"
#include "msg_support.h"

namespace ts::test {
namespace {

using MessageLineTest = MsgTest;

TEST_F(MessageLineTest, FixlineDrawsTheRuleFromColumn2To79) {
  FIXLINE();
  const std::string row = screen().row_text(24);
  EXPECT_EQ(row[0], ' ');
  EXPECT_EQ(row.substr(1, 78), std::string(78, '\xCD'));
  EXPECT_EQ(row[79], ' ');
  EXPECT_EQ(screen().cell(24, 2).attr, 0x1F);
  EXPECT_EQ(screen().cell(24, 79).attr, 0x1F);
  EXPECT_EQ(screen().cell(24, 80).attr, kDefaultAttr);
}

TEST_F(MessageLineTest, FlashmsgFramesTheBlinkingMessageWithTriangles) {
  struct Case {
    std::string message;
    int column;
  };
  // The left triangle stands at 39 less half the length, with halves rounded to the even column: 5
  // characters give 36.5 and so 36, 7 give 35.5 and also 36.
  for (const Case& c :
       {Case{"0123456789", 34}, Case{"Wait.", 36}, Case{"Printing", 35}, Case{"Saving.", 36}}) {
    // Without a fresh screen the '0' of the first message would still be in column 35, where the
    // check beside "Wait." expects a blank.
    reset_screen();
    FLASHMSG(c.message);
    const int end = c.column + static_cast<int>(c.message.size()) + 1;
    EXPECT_EQ(screen().cell(24, c.column).ch, 17) << c.message;
    EXPECT_EQ(text_at(24, c.column + 1, c.message.size()), c.message);
    EXPECT_EQ(screen().cell(24, end).ch, 16) << c.message;
    EXPECT_EQ(screen().cell(24, c.column).attr, make_attr(7, 1));
    EXPECT_EQ(screen().cell(24, c.column + 1).attr, make_attr(14 + 16, 4));
    EXPECT_EQ(screen().cell(24, end).attr, make_attr(7, 1));
    EXPECT_EQ(screen().cell(24, c.column - 1).ch, ' ');
    EXPECT_EQ(screen().cell(24, end + 1).ch, ' ');
    EXPECT_FALSE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_col(), end + 1);
  }
}

TEST_F(MessageLineTest, ErrwaitShowsTheMessageReturnsTheKeyAndRulesItOut) {
  keys("x");
  std::string key = "stale";
  ERRWAIT("Disk full!", 20, key, 5);
  EXPECT_EQ(key, "x");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(text_at(shots[0], 20, 35, 10), "Disk full!");
  EXPECT_EQ(attr_at(shots[0], 20, 35), 0x70);
  EXPECT_EQ(text_at(20, 34, 12), std::string(" ").append(10, '\xCD').append(" "));
  EXPECT_EQ(screen().cell(20, 35).attr, 0x1F);
  EXPECT_EQ(screen().cursor_row(), 20);
  EXPECT_EQ(screen().cursor_col(), 45);
  ASSERT_EQ(speaker().tones().size(), 1u);
  EXPECT_EQ(speaker().tones()[0], (Tone{1000, 1}));
}

TEST_F(MessageLineTest, ErrwaitReturnsTheExtendedKeyAsItsKeyText) {
  keys("{F1}");
  std::string key;
  ERRWAIT("Press a key", 12, key, 3);
  // An extended key comes back as NUL and its scan code, 59 or ';' for F1. The length is given
  // because the NUL would otherwise end the literal.
  EXPECT_EQ(key, std::string("\0;", 2));
}

TEST_F(MessageLineTest, ErrwaitWithNoKeyEndsInVirtualTime) {
  struct Case {
    int seconds;
    double at_most;  // seconds of virtual time
  };
  for (const Case& c : {Case{0, 0.6}, Case{2, 2.6}}) {
    // An empty script leaves a source whose wait() throws, so ERRWAIT has to poll until its time
    // is up.
    keys("");
    std::string key = "stale";
    const auto before = clock().elapsed_ticks();
    ERRWAIT("Nothing", 12, key, c.seconds);
    const double waited = static_cast<double>(clock().elapsed_ticks() - before) / kTicksPerSecond;
    EXPECT_EQ(key, "");
    EXPECT_LE(waited, c.at_most) << c.seconds;
    // For 0 seconds this bound is -0.6 and cannot fail; for 2 it demands at least 1.4.
    EXPECT_GE(waited, c.seconds - 0.6) << c.seconds;
  }
}

TEST_F(MessageLineTest, SwapclrsExchangesTheTwoAttributes) {
  SWAPCLRS();
  EXPECT_EQ(state().FRAMEATTR, 0x70);
  EXPECT_EQ(state().REVATTR, 0x1F);
}

}  // namespace
}  // namespace ts::test
