/*
 * Runs the taxsuite command line inside the test process and checks its exit status, its output
 * and the state file it leaves. The fixture registers tiny programs that pass control on with
 * start_program, raise an error or never stop chaining. A test hands run_args a command line, then
 * reads out_, err_, the state file and seen_, through which program B reports the NEXTACT it
 * found. The statuses kept apart are 0 for a finished run, 1 for an unhandled error or failed
 * output, 2 for bad use, 3 for a wait without keys and 4 for an endless chain.
 */
#include "programs/cli/taxsuite_cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/state_file.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// The registered programs talk to the tests through the shared state block, the start of a further
// program, and seen_. SetUp calls the base class first, because the state path is taken from it.
class TaxsuiteCliTest : public testing::TaxsuiteRunTest {
 protected:
  TaxsuiteCliTest() : TaxsuiteRunTest("taxsuite_cli_", "STATE.json") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    state_ = state_path();
    // A names its successor in lower case with an extension; the trace must still show it as B, so
    // both the case and the ".exe" are dropped in the lookup.
    registry_.add("A", [] {
      state().NEXTACT = 150;
      start_program("b.exe");
    });
    registry_.add("B", [this] { seen_ = state().NEXTACT; });
    // The program started here is not in the registry, which is how a chain leaves the suite.
    registry_.add("OUT", [] {
      state().RETTYPE = "S";
      start_program("Dravolin.exe");
    });
    registry_.add("FAIL", [] { raise_error(53); });
    registry_.add("LOOP", [] { start_program("LOOP"); });
  }
  fs::path state_;
  // B alone changes this, so -1 after a run means that the chain never got as far as B.
  int seen_ = -1;
};

TEST_F(TaxsuiteCliTest, ChainTracesEachStartAndKeepsTheBlock) {
  EXPECT_EQ(run_args({"run", "a", "--state", state_.string()}), 0);
  // The argument "a" finds the program A, as names are matched without regard to case. The closing
  // "end" stands for a chain whose last program started nothing further.
  EXPECT_EQ(out_.str(), "start A\nstart B\nend\n");
  EXPECT_EQ(seen_, 150);
  // Just the member that was set is in the file: the block is saved without the members still at
  // their default.
  EXPECT_EQ(read_file(state_), "{\n  \"NEXTACT\": 150\n}\n");
  struct stat st {};
  ASSERT_EQ(::stat(state_.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode; what is left must give read and write to the
  // owner and nothing to others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next invocation starts from the saved block.
  EXPECT_EQ(run_args({"run", "B", "--state", state_.string()}), 0);
  EXPECT_EQ(seen_, 150);
}

TEST_F(TaxsuiteCliTest, OutsideProgramEndsTheRunAndTheBlockIsSaved) {
  EXPECT_EQ(run_args({"run", "OUT", "--state=" + state_.string()}), 0);
  // The outside name is printed as the program gave it, and the status stays 0, since handing over
  // is a normal end.
  EXPECT_EQ(out_.str(), "start OUT\nnext Dravolin.exe\n");
  EXPECT_EQ(read_file(state_), "{\n  \"RETTYPE\": \"S\"\n}\n");
}

TEST_F(TaxsuiteCliTest, UnhandledErrorAndEndlessChain) {
  EXPECT_EQ(run_args({"run", "FAIL", "--state", state_.string()}), 1);
  EXPECT_EQ(out_.str(), "start FAIL\nerror 53 File not found in FAIL\n");
  // The block is saved even when the program ends in an unhandled error.
  EXPECT_TRUE(fs::exists(state_));
  EXPECT_EQ(run_args({"run", "LOOP", "--state", state_.string()}), 4);
  EXPECT_NE(err_.str().find("more than 1000"), std::string::npos);
}

TEST_F(TaxsuiteCliTest, StandInsAndProgramLinks) {
  EXPECT_EQ(run_args({"--stub", "SVORN0=B", "--state", state_.string()}, "SVORN0"), 2);
  // Called by the name "a", the command starts program A without the word "run".
  EXPECT_EQ(run_args({"--state", state_.string()}, "a"), 0);
  EXPECT_EQ(out_.str(), "start A\nstart B\nend\n");
  EXPECT_EQ(run_args({"run", "SVORN0", "--stub", "SVORN0=B", "--state", state_.string()}), 0);
  EXPECT_EQ(out_.str(), "start B\nend\n");
  EXPECT_EQ(run_args({"list"}), 0);
  // The list is in alphabetical order, not in the order of registration, which put OUT before
  // FAIL.
  EXPECT_EQ(out_.str(), "A\nB\nFAIL\nLOOP\nOUT\n");
}

TEST_F(TaxsuiteCliTest, BadUseExitsTwoAndLeavesTheStateFileAlone) {
  // This is well-formed JSON, so the refusal comes from the index 99999 and not from the parsing.
  const std::string bad_state = "{\n  \"AMOUNTS\": {\"99999\": \"1\"}\n}\n";
  write_file(state_, bad_state);
  const std::vector<std::vector<std::string>> cases = {
      {"run", "A", "--state", state_.string()},                          // index out of bounds
      {"run", "NOSUCH", "--state", state_.string()},                     // not a program
      {"run", "A", "--bogus", "1", "--state", state_.string()},          // unknown option
      {"run", "A", "--lpt", "4=x", "--state", state_.string()},          // bad port
      {"run", "A", "--date", "02-30-1995", "--state", state_.string()},  // no such day
      {"run", "A", "--keys", "x", "--keys-file", "k", "--state", state_.string()},
      {"run", "A", "--state", state_.string(), "--state", state_.string()},  // given twice
      {"run"},
      {"frobnicate"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(run_args(args), 2) << args.back();
    EXPECT_FALSE(err_.str().empty());
    EXPECT_EQ(read_file(state_), bad_state);
  }
  // By now err_ holds the message of the last case, so the first one is run again to look at its
  // text.
  run_args(cases[0]);
  EXPECT_NE(err_.str().find("AMOUNTS(99999)"), std::string::npos) << err_.str();
  // A hands over to B, so a started A in one of the cases would have put 150 here.
  EXPECT_EQ(seen_, -1);
}

// A state file past the size limit is refused before it is read whole (a device without end is
// refused before it is opened: state_file_safety_test.cpp).
TEST_F(TaxsuiteCliTest, OversizedStateFileIsRefused) {
  // The text around the filler adds nine bytes, so the file is past the limit by exactly those
  // nine.
  const std::string big = "{\"X\": \"" + std::string(kMaxStateFileBytes, 'a') + "\"}";
  write_file(state_, big);
  EXPECT_EQ(run_args({"run", "A", "--state", state_.string()}), 2);
  EXPECT_NE(err_.str().find("larger than 16 MiB"), std::string::npos) << err_.str();
  EXPECT_EQ(fs::file_size(state_), big.size());
  EXPECT_EQ(seen_, -1);
}

// Each refusal says what is wrong and how to go on.
TEST_F(TaxsuiteCliTest, MessagesSayWhatIsWrong) {
  // WAIT asks for a key at once, which separates the two status 3 cases below: no keys option at
  // all, and an empty script that has already run out.
  registry_.add("WAIT", [] { keyboard().read_key(); });
  const std::string state = "--state=" + state_.string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // A day has 86400 seconds, so 86401 is the first whole number of seconds refused. The two --date
  // cases mix the "=" form and the separate form to show that both count as the same option.
  const Case cases[] = {
      {{"run", "A", state, "--frob"}, 2, "taxsuite: unknown option --frob\n"},
      {{"run", "A", state, "--frob=1"}, 2, "taxsuite: unknown option --frob\n"},
      {{"run", "A", state, "--keys"}, 2, "taxsuite: --keys needs a value\n"},
      {{"run", "A", state, "--keys", "x{Wait 86401}"}, 2, "{Wait 86401} waits longer than a day"},
      {{"run", "A", state, "--keys", "{Wat 1}"}, 2, "unknown key token {Wat 1}"},
      {{"run", "A", state, "--date", "01-01-1979"}, 2, "of the years 1980 to 2099"},
      {{"run", "NOSUCH", state}, 2, "(taxsuite list shows them)"},
      {{"run", "WAIT", state}, 3, "WAIT waited for a key, but no keys were given"},
      {{"run", "WAIT", state, "--keys", ""}, 3, "the scripted keys ran out while WAIT waited"},
      {{"run", "A", state, "--date=01-01-1995", "--date", "01-02-1995"},
       2,
       "taxsuite: --date given more than once\n"},
      {{"run", "A", state, "--keys", std::string(kMaxScriptItems + 1, 'x')},
       2,
       "scripted keys: more than 1000000 keys"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_args(c.args), c.status) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

// A keys file past the size limit is refused before it is read whole, as a state file is.
TEST_F(TaxsuiteCliTest, OversizedKeysFileIsRefused) {
  const fs::path keys = dir_ / "keys.txt";
  // 16 shifted left by 20 is 16777216 bytes, and one more byte is the smallest size refused.
  write_file(keys, std::string((std::size_t{16} << 20) + 1, 'x'));
  EXPECT_EQ(run_args({"run", "A", "--state", state_.string(), "--keys-file", keys.string()}), 2);
  EXPECT_NE(err_.str().find("keys.txt is larger than 16 MiB"), std::string::npos) << err_.str();
  EXPECT_EQ(seen_, -1);
}

// An unhandled error about a file names the DOS file and where it is on the host: a file below
// a missing folder, a record of an open file, a layout that gives no record length.
TEST_F(TaxsuiteCliTest, ErrorsNameTheirFile) {
  registry_.add("NODIR", [] { dos().open("DATA\\X.DAT", FileMode::input, 1); });
  // The image has 8 bytes but the file was opened with records of 4, which raises error 59.
  registry_.add("RECORD", [] {
    dos().open("X.DAT", FileMode::random, 1, 4);
    const std::string image(8, 'x');
    dos().put_record(1, 1, image);
  });
  // The error comes up while the data file is being opened, yet the message must name the layout
  // K1.LAY, where the missing record length belongs.
  registry_.add("LAYOUT", [] {
    StateBlock& s = state();
    s.FILESLOT = 1;
    s.FILETAB(1).FTLAYOUT = "K1.LAY";
    s.FILETAB(1).FTDATA = "K1.DAT";
    LOADLAYOUT();
    OPENTVDATA();
  });
  write_file(dir_ / "K1.LAY", "0,1\r\nA,1\r\n");
  // The temporary folder may be reached through a symbolic link; the message shows the resolved
  // path, so the expected text must be resolved too.
  const std::string host = fs::weakly_canonical(dir_).string();
  struct Case {
    const char* program;
    std::string message;
  };
  const Case cases[] = {
      {"NODIR", "error 76 was about C:\\DATA\\X.DAT (on the host " + host + "/DATA/X.DAT)"},
      {"RECORD", "error 59 was about C:\\X.DAT (on the host " + host + "/X.DAT)"},
      {"LAYOUT", "error 59 was about C:\\K1.LAY (on the host " + host + "/K1.LAY)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        run_args({"run", c.program, "--state", state_.string(), "--drive", "C=" + dir_.string()}),
        1);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

// A failed write of standard output fails the command.
TEST_F(TaxsuiteCliTest, UnwritableOutputIsExitOne) {
  struct Full : std::streambuf {
    // A streambuf without a put area hands its characters to overflow, so returning eof makes the
    // first write fail and sets the stream's error state.
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  // run_taxsuite is called directly here because the test needs an output stream of its own in
  // place of out_.
  EXPECT_EQ(run_taxsuite("taxsuite", std::vector<std::string>{"list"}, registry_, out, err_), 1);
  EXPECT_EQ(err_.str(), "taxsuite: standard output could not be written\n");
}

TEST_F(TaxsuiteCliTest, Help) {
  EXPECT_EQ(run_args({"--help"}), 0);
  EXPECT_NE(out_.str().find("taxsuite run PROGRAM"), std::string::npos);
  EXPECT_EQ(run_args({"run", "--help"}), 0);
  EXPECT_NE(out_.str().find("--stub NAME=NEXT"), std::string::npos);
}

}  // namespace
}  // namespace ts
