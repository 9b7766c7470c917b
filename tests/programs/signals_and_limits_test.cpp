// The shipped `taxsuite` binary under what only a whole process meets: a file-size limit, a disk
// that fills during the run, and SIGTERM, SIGHUP or SIGINT during the run or during the save.
// Each run is a child process on a small Form 1120 fixture; signals come at chosen system calls
// (strace's fault injection).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/binary_run.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

using testing::BinaryRun;
using testing::run_in;
using testing::taxsuite_binary;

bool strace_works() {
  static const bool works = [] {
    const BinaryRun probe =
        run_in(fs::current_path(), {"strace", "-qq", "-o", "/dev/null", "true"});
    return probe.status == 0;
  }();
  return works;
}

// The Form 1120 income pass and the passes it starts: CVORN1 writes the client's overflow file
// (300 bytes) and list table file (1,806 bytes); the state file it writes back is larger.
constexpr const char* kState =
    R"({"RETTYPE": "C", "CLIENTBASE": "C:\\AB12345C", "TVC": {"1": "010195", "2": "123195"},)"
    R"( "TVD": {"3": "100000", "15": "8200", "25": "6401"}})";
constexpr const char* kChain =
    "start CVORN1\nstart CVORN2\nstart CVORN3\nstart CVORN4\nnext CVORN\n";

class SignalsAndLimitsTest : public testing::FreshFolderTest {
 protected:
  SignalsAndLimitsTest() : FreshFolderTest("signals_limits_") {}

  void SetUp() override {
    FreshFolderTest::SetUp();
    ASSERT_TRUE(fs::exists(taxsuite_binary())) << taxsuite_binary();
    write_file(dir_ / "STATE.json", kState);
  }

  // The run under strace, with `signal` sent when the traced call `syscall` is entered the first
  // time.
  static std::vector<std::string> signalled(const std::string& syscall, const std::string& signal,
                                            const std::vector<std::string>& args) {
    std::vector<std::string> command = {"strace",
                                        "-f",
                                        "-qq",
                                        "-o",
                                        "/dev/null",
                                        "-e",
                                        "trace=" + syscall,
                                        "-e",
                                        "inject=" + syscall + ":signal=" + signal + ":when=1",
                                        taxsuite_binary()};
    command.insert(command.end(), args.begin(), args.end());
    return command;
  }
  // The folder holds the state file, its lock and what `more` names: no temporary file.
  void expect_only(std::set<std::string> more) const {
    more.insert({"STATE.json", "STATE.json.lock"});
    EXPECT_EQ(testing_files::folder_names(dir_), more);
  }
};

// A file-size limit (ulimit -f) that only the state file's save passes over: the write fails as
// on a full disk instead of ending the process, the programs' own end stands, and the old state
// file is left whole.
TEST_F(SignalsAndLimitsTest, AFileSizeLimitOnTheSaveIsAFullDisk) {
  const BinaryRun run = run_in(dir_, {taxsuite_binary(), "run", "CVORN1"}, 2000);
  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_EQ(run.out, kChain);
  EXPECT_NE(run.err.find("taxsuite: the programs ran and their client files were written, but "
                         "the state block was not saved: "),
            std::string::npos)
      << run.err;
  EXPECT_EQ(read_file(dir_ / "STATE.json"), kState);
  EXPECT_EQ(fs::file_size(dir_ / "AB12345C.LST"), 1806u);
  expect_only({"AB12345C.OVF", "AB12345C.LST"});
}

// A disk that fills during the run: the program ends on "Disk Full", and since the state file
// cannot be written either the run says both and ends with the error's status, not with the
// status of a run whose programs ended normally.
TEST_F(SignalsAndLimitsTest, ADiskThatFillsDuringTheRunIsTheRunsError) {
  const BinaryRun run = run_in(dir_, {taxsuite_binary(), "run", "CVORN1"}, 100);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "start CVORN1\nerror 61 Disk Full in CVORN1\n");
  EXPECT_NE(run.err.find("taxsuite: the run ended on an unhandled error, and the state block was "
                         "not saved either: "),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("the programs ran"), std::string::npos) << run.err;
  EXPECT_EQ(read_file(dir_ / "STATE.json"), kState);
}

// SIGTERM or SIGHUP while a program runs (at its first open of a drive file) stops the run as
// Ctrl-C does: a message, the status the shell gives for the signal, the state file as it was.
TEST_F(SignalsAndLimitsTest, ASignalDuringTheRunEndsItAsCtrlCDoes) {
  if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
  struct Case {
    const char* signal;
    int status;
  };
  for (const Case& c : {Case{"SIGTERM", 143}, Case{"SIGHUP", 129}, Case{"SIGINT", 130}}) {
    SCOPED_TRACE(c.signal);
    const BinaryRun run = run_in(dir_, signalled("openat2", c.signal, {"run", "CVORN1"}));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "start CVORN1\n");
    const std::string name = c.status == 130 ? "Ctrl-C" : c.signal;
    EXPECT_EQ(run.err, "taxsuite: interrupted by " + name +
                           " while CVORN1 ran; the state file was left as it was\n");
    EXPECT_EQ(read_file(dir_ / "STATE.json"), kState);
    fs::remove(dir_ / "AB12345C.OVF");  // made by the open the signal came at
    expect_only({});
  }
}

// SIGTERM while the state file is being written (as its temporary file is forced to disk): the
// save is finished whole, no temporary is left, and the run ends as it would have.
TEST_F(SignalsAndLimitsTest, SigtermDuringTheSaveLetsItFinish) {
  if (!strace_works()) GTEST_SKIP() << "strace cannot trace here";
  write_file(dir_ / "STATE.json", R"({"RETTYPE": "S"})");
  const BinaryRun run =
      run_in(dir_, signalled("fsync", "SIGTERM", {"run", "Zarel", "--present", "Zarel"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "next Zarel\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(read_file(dir_ / "STATE.json"), "{\n  \"RETTYPE\": \"S\"\n}\n");
  expect_only({});
}

}  // namespace
}  // namespace ts
