// Runs that share, cannot read or cannot write back their state file: one run per state file,
// saves through links and under temporary names of their own, paths refused before anything
// runs, and a save that fails after the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/json.h"
#include "platform/state_file.h"
#include "platform/state_lock.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

constexpr std::string_view kSaved = "{\n  \"NEXTACT\": 150\n}\n";

// What a forked child reported: its exit status and the bytes it wrote to its report pipe.
struct ChildResult {
  int status = -1;
  std::string report;
};

// Runs `body` in a child process; `body` gets the write end of a report pipe and returns the
// child's exit status. `before_wait` runs in the parent while the child lives.
ChildResult in_child(const std::function<int(int)>& body,
                     const std::function<void()>& before_wait = {}) {
  int report[2];
  if (::pipe(report) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    ::_exit(body(report[1]));
  }
  ::close(report[1]);
  if (before_wait) before_wait();
  ChildResult result;
  char buf[4096];
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;)
    result.report.append(buf, static_cast<std::size_t>(n));
  ::close(report[0]);
  int wstatus = 0;
  if (pid > 0 && ::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
    result.status = WEXITSTATUS(wstatus);
  return result;
}

void send(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

class StateFileSafetyTest : public testing::TaxsuiteRunTest {
 protected:
  StateFileSafetyTest() : TaxsuiteRunTest("state_safety_", "STATE.json") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    state_ = state_path();
    registry_.add("A", [this] {
      ++runs_;
      state().NEXTACT = 150;
    });
    registry_.add("CLIENT", [] {
      state().NEXTACT = 150;
      dos().open("C.DAT", FileMode::output, 1);
      dos().print(1, "DATA");
      dos().close(1);
    });
  }
  // Folders the test made unwritable are opened again, so that the folder can be removed.
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    TaxsuiteRunTest::TearDown();
  }

  int run_a(const fs::path& state, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"run", "A", "--state", state.string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_args(args);
  }
  bool err_has(std::string_view text) const { return err_.str().find(text) != std::string::npos; }

  fs::path state_;
  int runs_ = 0;
};

// Two runs on one state file: while the first holds it, the second waits a short while and is
// refused before it runs anything; the first one's result is kept whole.
TEST_F(StateFileSafetyTest, SecondRunOnOneStateFileIsRefusedAndNothingIsLost) {
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  registry_.add("HOLD", [&] {
    state().RETTYPE = "S";
    send(ready[1], "r");
    char c;
    while (::read(release[0], &c, 1) < 0 && errno == EINTR) {
    }
  });
  int second = -1;
  std::string second_err;
  const ChildResult first = in_child(
      [&](int) {
        return run_args({"run", "HOLD", "--state", state_.string()});
      },
      [&] {
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        second = run_a(state_);
        second_err = err_.str();
        send(release[1], "g");
      });
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
  EXPECT_EQ(second, 2);
  EXPECT_NE(second_err.find("in use by another run"), std::string::npos) << second_err;
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(read_file(state_), "{\n  \"RETTYPE\": \"S\"\n}\n");

  // Once the first run has ended the file is free again.
  EXPECT_EQ(run_a(state_), 0);
  EXPECT_EQ(read_file(state_), "{\n  \"RETTYPE\": \"S\",\n  \"NEXTACT\": 150\n}\n");
}

// A run that starts while another ends waits for it instead of failing.
TEST_F(StateFileSafetyTest, RunWaitsForAnEndingRun) {
  std::string error;
  auto held = StateFileLock::acquire(state_file_target(state_), StateFileLock::kWait, error);
  ASSERT_TRUE(held) << error;
  std::thread ender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held.reset();
  });
  EXPECT_EQ(run_a(state_), 0) << err_.str();
  ender.join();
  EXPECT_EQ(read_file(state_), kSaved);
}

// Saves running side by side on one path never take each other's temporary file: every save
// succeeds, the file is always one of the whole texts, and no temporary file stays behind.
TEST_F(StateFileSafetyTest, ParallelSavesDoNotShareATemporaryFile) {
  class Store : public StateStore {
   public:
    explicit Store(std::int64_t n) : n_(n) {}
    void clear() override {}
    void load(const json::Value&) override {}
    json::Value save() const override {
      json::Value v = json::Value::object();
      v.set("N", json::Value::integer(n_));
      return v;
    }

   private:
    std::int64_t n_;
  };
  std::atomic<int> failures{0};
  auto saver = [&](std::int64_t n) {
    Store store(n);
    for (int i = 0; i < 200; ++i) {
      try {
        save_state_file(state_, store, {});
      } catch (const StateError&) {
        ++failures;
      }
    }
  };
  std::thread one(saver, 1), two(saver, 2);
  one.join();
  two.join();
  EXPECT_EQ(failures, 0);
  const std::string text = read_file(state_);
  EXPECT_TRUE(text == "{\n  \"N\": 1\n}\n" || text == "{\n  \"N\": 2\n}\n") << text;
  EXPECT_EQ(testing_files::folder_names(dir_), std::set<std::string>{"STATE.json"});
}

// A state path that is a link: the linked file is read and updated in its own folder, the link
// stays; a link to a file not made yet makes it.
TEST_F(StateFileSafetyTest, LinkedStateFileUpdatesItsTarget) {
  fs::create_directory(dir_ / "real");
  write_file(dir_ / "real" / "STATE.json", "{\"RETTYPE\": \"C\"}");
  fs::create_symlink("real/STATE.json", dir_ / "link.json");
  EXPECT_EQ(run_a(dir_ / "link.json"), 0) << err_.str();
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_EQ(read_file(dir_ / "real" / "STATE.json"),
            "{\n  \"RETTYPE\": \"C\",\n  \"NEXTACT\": 150\n}\n");
  EXPECT_EQ(testing_files::folder_names(dir_ / "real"),
            (std::set<std::string>{"STATE.json", "STATE.json.lock"}));

  fs::create_symlink(dir_ / "real" / "NEW.json", dir_ / "dangling.json");
  EXPECT_EQ(run_a(dir_ / "dangling.json"), 0) << err_.str();
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.json"));
  EXPECT_EQ(read_file(dir_ / "real" / "NEW.json"), kSaved);
}

// State paths that cannot be read and replaced as a file are refused with exit 2 before the
// run: nothing runs, nothing waits, nothing is made at the path.
TEST_F(StateFileSafetyTest, UnusableStatePathsAreRefusedBeforeTheRun) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder");
  fs::create_symlink(dir_ / "nowhere" / "STATE.json", dir_ / "broken.json");
  struct Case {
    fs::path state;
    const char* message;
  };
  const Case cases[] = {
      {dir_ / "fifo", "not a regular file"},
      {"/dev/null", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {dir_ / "folder", "not a regular file"},
      {dir_ / "missing" / "STATE.json", "does not exist"},
      {dir_ / "broken.json", "does not exist"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_a(c.state), 2) << c.state;
    EXPECT_TRUE(err_has(c.message)) << c.state << ": " << err_.str();
    EXPECT_EQ(out_.str(), "") << c.state;
  }
  EXPECT_EQ(runs_, 0);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
}

// A folder the run may not write is refused before the run. The superuser may write any
// folder, so the check runs in a child that gives up its rights.
TEST_F(StateFileSafetyTest, ReadOnlyFolderIsRefusedBeforeTheRun) {
  const fs::path ro = dir_ / "ro";
  fs::create_directory(ro);
  write_file(ro / "STATE.json", "{}");
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const fs::path screen_ro = ro / "screen.txt";
  const ChildResult child = in_child([&](int report) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
    std::string got;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"run", "A", "--state", (ro / "STATE.json").string()},
             {"run", "A", "--state", (ro / "NEW.json").string()},
             {"run", "A", "--state", (dir_ / "S.json").string(), "--screen", screen_ro.string()},
             {"run", "A", "--state", (dir_ / "S.json").string(), "--screens",
              (ro / "shots").string()}}) {
      const int status = run_args(args);
      got += std::to_string(status) + " " + err_.str();
    }
    send(report, got);
    return runs_;
  });
  ASSERT_NE(child.status, 99) << "cannot give up the superuser's rights";
  EXPECT_EQ(child.status, 0) << "a program ran";
  std::istringstream lines(child.report);
  std::vector<std::string> reports;
  for (std::string line; std::getline(lines, line);) reports.push_back(line);
  ASSERT_EQ(reports.size(), 4u) << child.report;
  for (const std::string& line : reports) EXPECT_TRUE(line.starts_with("2 taxsuite: ")) << line;
  EXPECT_NE(reports[0].find("cannot be written"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("cannot be written"), std::string::npos) << reports[1];
  EXPECT_NE(reports[2].find("--screen: cannot write"), std::string::npos) << reports[2];
  EXPECT_NE(reports[3].find("--screens: cannot use"), std::string::npos) << reports[3];
  EXPECT_EQ(read_file(ro / "STATE.json"), "{}");
  EXPECT_FALSE(fs::exists(dir_ / "S.json"));
}

// A final screen that cannot be written after the run is the same status as a failed save;
// the state block is saved all the same.
TEST_F(StateFileSafetyTest, FinalScreenThatCannotBeWrittenHasTheSaveStatus) {
  fs::create_directory(dir_ / "shots");
  registry_.add("GONE", [this] {
    state().NEXTACT = 150;
    fs::remove_all(dir_ / "shots");
  });
  EXPECT_EQ(run_args({"run", "GONE", "--state", state_.string(), "--screen",
                      (dir_ / "shots" / "screen.txt").string()}),
            5);
  EXPECT_EQ(out_.str(), "start GONE\nend\n");
  EXPECT_TRUE(err_has("the final screen was not written: --screen: cannot write")) << err_.str();
  EXPECT_EQ(read_file(state_), kSaved);
}

// A state file written with a UTF-8 byte-order mark is read, and written back with it.
TEST_F(StateFileSafetyTest, ByteOrderMarkIsReadAndKept) {
  std::string seen;
  registry_.add("SEE", [&] { seen = state().RETTYPE; });
  write_file(state_, "\xEF\xBB\xBF{\"RETTYPE\": \"C\"}");
  EXPECT_EQ(run_args({"run", "SEE", "--state", state_.string()}), 0) << err_.str();
  EXPECT_EQ(seen, "C");
  EXPECT_EQ(read_file(state_), "\xEF\xBB\xBF{\n  \"RETTYPE\": \"C\"\n}\n");
}

}  // namespace
}  // namespace ts
