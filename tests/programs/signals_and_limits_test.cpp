// The shipped `taxsuite` binary under what only a whole process meets: a file-size limit, a disk
// that fills during the run, and SIGTERM, SIGHUP or SIGINT during the run or during the save.
// Each run is a child process on a small Form 1120 fixture; signals come at chosen system calls
// (strace's fault injection).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// What a run of the binary gave: its status as a shell reports it (128 + N for signal N).
struct BinaryRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string drain(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// Runs `command` (the binary, or strace in front of it) in `dir`, standard input empty, with a
// file-size limit of `file_limit` bytes when it is not 0. Output goes to pipes, which no limit
// touches.
BinaryRun run_in(const fs::path& dir, const std::vector<std::string>& command,
                 rlim_t file_limit = 0) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    for (const int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    if (::chdir(dir.c_str()) != 0) ::_exit(98);
    // The leak checker of a sanitizer build cannot work under strace's ptrace.
    if (command.front() == "strace") ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (file_limit != 0) {
      const struct rlimit limit { file_limit, file_limit };
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(99);
    }
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(97);
  }
  ::close(out[1]);
  ::close(err[1]);
  BinaryRun run;
  run.out = drain(out[0]);
  run.err = drain(err[0]);
  int wstatus = 0;
  if (::waitpid(pid, &wstatus, 0) == pid)
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return run;
}

// The shipped binary, built beside the tests.
std::string taxsuite_binary() {
  char exe[4096];
  const ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (len <= 0) return "taxsuite";
  return (fs::path(std::string(exe, static_cast<std::size_t>(len))).parent_path() / "taxsuite")
      .string();
}

bool strace_works() {
  static const bool works = [] {
    const BinaryRun probe =
        run_in(fs::current_path(), {"strace", "-qq", "-o", "/dev/null", "true"});
    return probe.status == 0;
  }();
  return works;
}

std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// The Form 1120 income pass and the passes it starts: CVORN1 writes the client's overflow file
// (300 bytes) and list table file (1,806 bytes); the state file it writes back is larger.
constexpr const char* kState =
    R"({"RETTYPE": "C", "CLIENTBASE": "C:\\AB12345C", "TVC": {"1": "010195", "2": "123195"},)"
    R"( "TVD": {"3": "100000", "15": "8200", "25": "6401"}})";
constexpr const char* kChain =
    "start CVORN1\nstart CVORN2\nstart CVORN3\nstart CVORN4\nnext CVORN\n";

class SignalsAndLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(taxsuite_binary())) << taxsuite_binary();
    dir_ = testing_files::fresh_test_dir("signals_limits_");
    write_file(dir_ / "STATE.json", kState);
  }
  void TearDown() override { fs::remove_all(dir_); }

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
    EXPECT_EQ(entries(dir_), more);
  }

  fs::path dir_;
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
