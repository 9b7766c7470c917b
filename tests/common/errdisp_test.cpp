/*
 * Runs ERRDISP with scripted keys and inspects what it drew. The fixture's shots hold one screen
 * image for each key read, so the tests see the window as it stood while waiting, and the number
 * of images tells how many keys were used up. Some tests raise a run-time error and call ERRDISP
 * from inside the trap; others call it with no error pending. The last one compares screen, cursor
 * and current window with their state before the call.
 */
#include "common/errdisp.h"
#include "common/centre.h"
#include "msg_support.h"
#include "platform/rt_error.h"

namespace ts::test {
namespace {

// The 12 x 50 window is centred: its interior cell (1, 1) is screen row 7, column 16.
constexpr int kOriginRow = 6, kOriginCol = 15;

class ErrdispTest : public MsgTest {
 protected:
  // A window row as the window shows it: interior columns 1 to 50.
  std::string window_row(int row) const {
    // Using at(0) makes a test throw if the window never waited for a key, instead of reading an
    // image that does not exist.
    return text_at(shots.at(0), kOriginRow + row, kOriginCol + 1, 50);
  }
  // Builds the expected interior row. The column counts from 1 and the string index from 0:
  // "Program: FKEM" has 13 characters, gets column 18 and starts at index 17. The text must have
  // at most 46 characters, since column 0 would give an index outside the row.
  static std::string centred(std::string_view text) {
    const auto column = static_cast<std::size_t>(centred_column(24, text.size()));
    std::string row(50, ' ');
    row.replace(column - 1, text.size(), text);
    return row;
  }

  // ERRDISP as a handler shows it while error `number` is pending.
  std::int16_t show_for_error(int number, const BoxLines& lines, std::string_view program_id,
                              std::int16_t attribute = 0x70) {
    // No answer has the value -1, so a key that was never set shows up in the result.
    std::int16_t key = -1;
    ErrorTrap trap([&](const RuntimeError&) {
      ERRDISP(lines, program_id, key, attribute);
      // Answering unhandled lets the error go on after the window closes, so retryable ends with
      // the RuntimeError expected below.
      return ErrorAnswer::unhandled;
    });
    EXPECT_THROW(retryable([&] { raise_error(number); }), RuntimeError);
    return key;
  }
};

TEST_F(ErrdispTest, PrinterErrorWithTheDefaultTexts) {
  keys("{Enter}");
  EXPECT_EQ(show_for_error(57, {}, "FKEM"), 0);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(window_row(2).substr(7, 33), "A PRINTER ERROR has been detected");
  EXPECT_EQ(window_row(4).substr(15, 16), "Device I/O error");
  EXPECT_EQ(window_row(5), std::string(50, ' '));
  EXPECT_EQ(window_row(6), centred("Program: FKEM"));
  EXPECT_EQ(window_row(9).substr(10, 26), "Press \"ENTER\" to retry, or");
  EXPECT_EQ(window_row(10).substr(16, 14), "\"Esc\" to exit.");
  EXPECT_EQ(text_at(shots[0], kOriginRow, kOriginCol, 52),
            "\xC9" + std::string(50, '\xCD') + "\xBB");
  EXPECT_EQ(attr_at(shots[0], kOriginRow + 3, kOriginCol + 1), 0x70);
}

// With no error pending no default texts are filled in: the empty second line stays empty, and the
// others are trimmed and centred.
TEST_F(ErrdispTest, WithNoErrorPendingShowsTheCallersLines) {
  keys("{Enter}");
  std::int16_t key = -1, attribute = 0x4E;
  const std::string long_line(49, 'L');
  ERRDISP({"Printer not ready", "", "  Check the cable  ", long_line}, "SSUMM", key, attribute);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(window_row(2), centred("Printer not ready"));
  EXPECT_EQ(window_row(4), std::string(50, ' '));
  EXPECT_EQ(window_row(5), centred("Check the cable"));
  // A 49-character line computes to column 0, the frame.
  EXPECT_EQ(window_row(6), std::string(48, 'L') + "  ");
  EXPECT_EQ(text_at(shots[0], kOriginRow + 6, kOriginCol, 1), "L");
  EXPECT_EQ(attr_at(shots[0], kOriginRow + 2, kOriginCol + 10), 0x4E);
}

TEST_F(ErrdispTest, Answers) {
  struct Case {
    const char* script;
    std::int16_t key;
    std::size_t keys_read;
  };
  // Enter answers 0, Esc 1, R in either case or Ins 2, and c 3. Only the small c closes the
  // window: in "Cx{F1}c" the first three keys are read and ignored.
  for (const Case& c :
       {Case{"{Enter}", 0, 1}, Case{"{Esc}", 1, 1}, Case{"R", 2, 1}, Case{"r", 2, 1},
        Case{"{Ins}", 2, 1}, Case{"c", 3, 1}, Case{"Cx{F1}c", 3, 4}, Case{"{Char 13}", 0, 1}}) {
    shots.clear();
    keys(c.script);
    std::int16_t key = -1, attribute = 0x70;
    ERRDISP({"a", "b", "c", "d"}, "", key, attribute);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(shots.size(), c.keys_read) << c.script;
  }
}

TEST_F(ErrdispTest, RestoresTheScreenTheCursorAndSetsTheDefaultAttribute) {
  // Run with the cursor shown and hidden, so that a window which simply turned it on or off at the
  // end would fail one of the rounds.
  for (const bool visible : {true, false}) {
    reset_screen();
    screen().print_at(12, 1, std::string(80, '='), 0x05);
    screen().set_cursor(3, 4);
    screen().show_cursor(visible);
    const ScreenImage before = screen().save();
    shots.clear();
    keys("{Esc}");
    std::int16_t key = -1, attribute = 0;
    ERRDISP({"x", "", "", ""}, "", key, attribute);
    // Attribute 0 asks for the default, which is used for drawing and also written back to the
    // caller.
    EXPECT_EQ(attribute, 112);
    EXPECT_EQ(attr_at(shots.at(0), kOriginRow + 2, kOriginCol + 1), 112);
    EXPECT_EQ(screen().cursor_visible(), visible);
    EXPECT_EQ(screen().cursor_row(), 3);
    EXPECT_EQ(screen().cursor_col(), 4);
    EXPECT_TRUE(screen().save() == before);
    EXPECT_EQ(windows().current(), 0);
  }
}

}  // namespace
}  // namespace ts::test
