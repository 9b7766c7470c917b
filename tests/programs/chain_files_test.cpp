// Open files, printers and handlers through whole runs of the command line, with small programs
// registered only here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/error_texts.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// The programs registered here hand work to one another through state that outlives each of them.
// A reads one line and one record and draws on the screen, and B opens nothing itself, so whatever
// B sees must have been carried over from A, within one run or through the saved state file.
class ChainFilesTest : public testing::TaxsuiteRunTest {
 protected:
  ChainFilesTest() : TaxsuiteRunTest("taxsuite_chain_") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    std::ofstream(dir_ / "IN.TXT", std::ios::binary) << "one\r\ntwo\r\n";
    // Two records of 8 bytes, matching the record length A opens the file with: record 1 is the
    // capitals, record 2 the small letters.
    std::ofstream(dir_ / "REC.DAT", std::ios::binary) << "ABCDEFGHabcdefgh";

    // A opens a text file and a random file with a FIELD binding and leaves them open.
    registry_.add("A", [] {
      dos().open("IN.TXT", FileMode::input, 1);
      state().CHANNELS(1).CHOPEN = -1;
      EXPECT_EQ(dos().line_input(1), "one");
      dos().open("REC.DAT", FileMode::random, 2, 8);
      const FieldSpec spec[] = {{"X", 8}};
      dos().field(2, spec);
      // Records count from 1, so this loads bytes 9 to 16, "abcdefgh", into the field X that B
      // reads later.
      dos().get(2, 2);
      screen().print_at(3, 5, "kept", 0x1F);
      // B is registered and runs in the same invocation. Outside is not, so the run ends there
      // with status 0 and the line "next Outside".
      start_program(state().NEXTACT == 1 ? "B" : "Outside");
    });
    registry_.add("B", [this] {
      seen_.push_back(dos().line_input(1));
      seen_.push_back(dos().field_text(2, "X"));
      // A printed at column 5, counted from 1, which is index 4 in the row's text.
      seen_.push_back(screen().row_text(3).substr(4, 4));
    });
    registry_.add("PRINT", [this] {
      // Answering retry repeats the failed printer operation. Any other error stays unhandled, so
      // it would still end the run.
      install_error_handler([this](const RuntimeError& e) {
        ++handler_calls_;
        return is_printer_error(e.number()) ? ErrorAnswer::retry : ErrorAnswer::unhandled;
      });
      dos().faults().add("LPT1", 2, 25);
      dos().open("LPT1:BIN", FileMode::output, 5);
      dos().print(5, "page");
      dos().close(5);
    });
    registry_.add("MISSING", [] { dos().open("NOSUCH.DAT", FileMode::input, 1); });
  }
  // Runs `program` on the state file as the last run left it, printer 1 to lpt1.out.
  int run(const std::string& program, std::vector<std::string> options = {}) {
    const std::vector<std::string> lpt = lpt_option();
    options.insert(options.end(), lpt.begin(), lpt.end());
    return rerun_program(program, options);
  }

  // Filled only by B, in the order text line, field, screen text; it stays empty when B never
  // starts.
  std::vector<std::string> seen_;
  int handler_calls_ = 0;
};

TEST_F(ChainFilesTest, OpenFilesAndTheScreenPassToTheNextProgram) {
  // NEXTACT of 1 makes A choose B. The next test writes no state file, so A goes to Outside there.
  std::ofstream(dir_ / "S.json") << "{\"NEXTACT\": 1}\n";
  EXPECT_EQ(run("A"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start A\nstart B\nend\n");
  EXPECT_EQ(seen_, (std::vector<std::string>{"two", "abcdefgh", "kept"}));
}

TEST_F(ChainFilesTest, OpenFilesAndTheScreenPassAcrossInvocations) {
  EXPECT_EQ(run("A"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start A\nnext Outside\n");
  std::string saved = read_file(dir_ / "S.json");
  EXPECT_NE(saved.find("\"$files\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"$screen\""), std::string::npos) << saved;

  // A second invocation has to rebuild the channels from the state file, including the position in
  // IN.TXT: B gets "two", not "one".
  EXPECT_EQ(run("B"), 0) << err_.str();
  EXPECT_EQ(seen_, (std::vector<std::string>{"two", "abcdefgh", "kept"}));
  // B left them open too: they stay recorded, the text file now at its end.
  EXPECT_NE(read_file(dir_ / "S.json").find("IN.TXT"), std::string::npos);
}

TEST_F(ChainFilesTest, HandlerRetriesAFailingPrinterUntilItWorks) {
  EXPECT_EQ(run("PRINT"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start PRINT\nend\n");
  // One call for each of the two faults set on LPT1; the page then prints once, with nothing
  // doubled by the retries.
  EXPECT_EQ(handler_calls_, 2);
  EXPECT_EQ(read_file(dir_ / "lpt1.out"), "page");
}

TEST_F(ChainFilesTest, NoHandlerAndAMissingFile) {
  // Status 1 is for an error inside a program that had started, unlike the 2 given when the state
  // file itself is refused.
  EXPECT_EQ(run("MISSING"), 1);
  EXPECT_EQ(out_.str(), "start MISSING\nerror 53 File not found in MISSING\n");
}

TEST_F(ChainFilesTest, AStateFileWhoseFilesCannotBeReopenedIsRefused) {
  EXPECT_EQ(run("A"), 0);
  // The saved state still lists IN.TXT as open, so the next run fails while restoring it, before B
  // starts, and must leave the state file byte for byte as it was.
  fs::remove(dir_ / "IN.TXT");
  const std::string saved = read_file(dir_ / "S.json");
  EXPECT_EQ(run("B"), 2);
  EXPECT_NE(err_.str().find("$files"), std::string::npos) << err_.str();
  EXPECT_EQ(read_file(dir_ / "S.json"), saved);
  EXPECT_TRUE(seen_.empty());
}

TEST_F(ChainFilesTest, ScriptedKeysAndScreenDumps) {
  registry_.add("KEYS", [] {
    screen().print_at(1, 1, "menu", 0x07);
    EXPECT_EQ(keyboard().read_key(), Key::ch('x'));
    // The script holds the single key x, taken by the read above. This read finds none left and
    // ends the run with status 3, without an "end" line, yet the final screen is still written.
    keyboard().read_key();
  });
  EXPECT_EQ(run("KEYS", {"--keys", "x", "--screen", (dir_ / "final.txt").string(), "--screens",
                         dumps_dir().string()}),
            3);
  EXPECT_EQ(out_.str(), "start KEYS\n");
  EXPECT_NE(err_.str().find("scripted keys ran out"), std::string::npos) << err_.str();
  EXPECT_EQ(read_file(dir_ / "final.txt").substr(0, 4), "menu");
  EXPECT_TRUE(fs::exists(dir_ / "dumps" / "screen-0001.txt"));
}

}  // namespace
}  // namespace ts
