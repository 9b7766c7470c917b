/*
 * Runs whole programs under the error screen, from a fault on the printer through the window and
 * its key to a retry, an exit or an unhandled error. Each test directs LPT1 to a file, plants a
 * number of faults on it and scripts the keys; the runner's outcome, the screen images and the
 * printed file then show which way control went. The last test uses the handler on its own, in a
 * local trap without the runner.
 */
#include "common/error_screen.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "msg_support.h"
#include "platform/dos.h"
#include "platform/runner.h"

namespace ts::test {
namespace {

// Window rows as the error window shows them (its interior starts at screen row 7, column 16).
std::string window_row(const ScreenImage& image, int row) {
  // Gives the text without its surrounding blanks, or "" for a blank row. Window row 2 is screen
  // row 8, which starts at index 7 * 80 in the image.
  std::string text;
  for (int c = 16; c < 66; ++c)
    text += static_cast<char>(image[static_cast<std::size_t>((6 + row - 1) * 80 + c - 1)].ch);
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class ErrorScreenTest : public MsgTest {
 protected:
  void SetUp() override {
    MsgTest::SetUp();
    runner().set_registry(&registry_);
    // One sink per test and process: tests run side by side under ctest -j and in other builds.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id together keep the path unique.
    lpt1_ =
        std::filesystem::path(::testing::TempDir()) /
        ("error_screen_" + std::string(info->name()) + "_" + std::to_string(::getpid()) + ".out");
    // A file left from before would otherwise be taken for output of this test.
    std::filesystem::remove(lpt1_);
    ASSERT_TRUE(dos().set_lpt_option("1=" + lpt1_.string()));
  }

  // A program that prints one line on LPT1 under the error screen of `options`, leaving to
  // "BATCH".
  void add_printing_program(AnswerActions answers = kRetryOnEnter) {
    // The answers are captured by value because the program runs later, after this function has
    // returned.
    registry_.add("PRT", [answers] {
      state().PROGID = "  PRT ";
      // Installed before the port is opened, so a fault in any of the three printer calls below
      // reaches the error screen.
      install_error_screen([] { start_program("BATCH"); }, answers);
      dos().open("LPT1:BIN", FileMode::output, 1);
      dos().print_line(1, "Federal Tax Summary");
      dos().close(1);
    });
  }

  std::string printed() const {
    // Binary mode keeps the \r\n as written. If nothing created the file, the result is an empty
    // string.
    std::ifstream in(lpt1_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ProgramRegistry registry_;
  std::filesystem::path lpt1_;
};

TEST_F(ErrorScreenTest, PrinterFaultShowsThePrinterErrorAndEnterRetriesUntilItPrints) {
  add_printing_program();
  // Two faults and two Enters: the first two attempts fail and the third goes through.
  dos().faults().add("LPT1", 2, 57);
  keys("{Enter}{Enter}");
  const RunOutcome outcome = runner().run("PRT", [](std::string_view) {});
  EXPECT_EQ(outcome.kind, RunOutcome::Kind::end) << outcome.message;
  ASSERT_EQ(shots.size(), 2u);
  for (const ScreenImage& shot : shots) {
    EXPECT_EQ(window_row(shot, 2), "A PRINTER ERROR has been detected");
    EXPECT_EQ(window_row(shot, 4), "Device I/O error");
    EXPECT_EQ(window_row(shot, 6), "Program: PRT");
  }
  // The line appears once, so the failed attempts left nothing behind in the output.
  EXPECT_EQ(printed(), "Federal Tax Summary\r\n");
  EXPECT_EQ(speaker().tones(), (std::vector<Tone>{{1000, 1}, {1000, 1}}));
}

TEST_F(ErrorScreenTest, EscLeavesToTheProgramsExit) {
  add_printing_program();
  // More faults than keys, so the one retry must fail too and Esc finds the window open again.
  dos().faults().add("LPT1", 5, 57);
  keys("{Enter}{Esc}");
  const RunOutcome outcome = runner().run("PRT", [](std::string_view) {});
  EXPECT_EQ(outcome.kind, RunOutcome::Kind::next);
  EXPECT_EQ(outcome.name, "BATCH");
  EXPECT_EQ(shots.size(), 2u);
  EXPECT_EQ(printed(), "");
}

TEST_F(ErrorScreenTest, RetryOnROrTrappingOffOnC) {
  struct Case {
    const char* script;
    RunOutcome::Kind kind;
  };
  // With this answer set r retries as Enter does. After c trapping is off, so error 57 ends the
  // program and reaches the runner's outcome.
  for (const Case& c :
       {Case{"r{Enter}", RunOutcome::Kind::end}, Case{"R{Esc}", RunOutcome::Kind::next},
        Case{"c", RunOutcome::Kind::error}}) {
    // The framework calls SetUp once per test, so each row calls it again to start without the
    // file of the row before.
    SetUp();
    add_printing_program(kRetryOnEnterOrR);
    dos().faults().add("LPT1", 2, 57);
    keys(c.script);
    const RunOutcome outcome = runner().run("PRT", [](std::string_view) {});
    EXPECT_EQ(outcome.kind, c.kind) << c.script;
    if (c.kind == RunOutcome::Kind::error) {
      EXPECT_EQ(outcome.error, 57);
    }
  }
}

TEST_F(ErrorScreenTest, ScopedHandlerWithItsOwnLinesAndProgramId) {
  state().PROGID = "SVORN";
  keys("{Esc}");
  bool left = false;
  {
    // The id passed here takes the place of PROGID, and the hook fills only the second line, so
    // the heading keeps its default text.
    ErrorTrap trap(error_screen_handler([&] { left = true; }, kRetryOnEnter, "SSUMM",
                                        [](const RuntimeError& e, BoxLines& lines) {
                                          lines[1] = "Error number was [" +
                                                     std::to_string(e.number()) + "]";
                                        }));
    // The exit action merely sets a flag here, so the error still leaves retryable as an
    // exception.
    EXPECT_THROW(retryable([] { raise_error(53); }), RuntimeError);
  }
  EXPECT_TRUE(left);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(window_row(shots[0], 2), "An ERROR has been detected");
  EXPECT_EQ(window_row(shots[0], 4), "Error number was [53]");
  EXPECT_EQ(window_row(shots[0], 6), "Program: SSUMM");
  // The trap ended with its block, and trapping must be off again after it.
  EXPECT_FALSE(trapping_on());
}

}  // namespace
}  // namespace ts::test
