// The taxsuite binary in a real terminal (tmux): a terminal smaller than the screen shows the
// size it needs until it is made larger, and Ctrl-C ends the run as an interrupt does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/binary_run.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

using testing::command_output;

class TerminalRun : public testing::FreshFolderTest {
 protected:
  TerminalRun() : FreshFolderTest("terminal_run_") {}
};

// The three stages share one session and must keep their order: the small terminal, the enlarged
// one with the key prompt, then Ctrl-C. The wait for the prompt matters, because the interrupt
// message expected at the end names a program waiting for a key.
TEST_F(TerminalRun, SmallTerminalShowsTheSizeNeededAndCtrlCInterrupts) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is missing";
  ASSERT_FALSE(testing::test_binary().empty());
  const fs::path taxsuite = testing::taxsuite_binary();
  if (!fs::exists(taxsuite)) GTEST_SKIP() << "no taxsuite binary beside the tests";

  // SVORN back from the chain with the Section 179 box, which waits for a key.
  const std::string state =
      "{\"RETTYPE\": \"S\", \"CLIENTBASE\": \"C:\\\\SM00001S\", \"CALCSTATE\": -1, "
      "\"CALCBUSY\": 1, \"NEXTACT\": 20, \"DEPRFILE\": \"C:\\\\SM00001S.DEP\", "
      "\"DEPRRECLEN\": 10, \"AMOUNTS\": {\"666\": \"5000\", \"680\": \"1000\", \"668\": \"500\", "
      "\"679\": \"4499\"}}";
  write_file(dir_ / "STATE.json", state);
  write_file(dir_ / "SM00001S.DEP", "0123456789");

  // The process id gives the test its own tmux server, so that kill-server at the end cannot reach
  // another session.
  const std::string sock = "ts-run-" + std::to_string(::getpid());
  // The empty configuration file keeps a user's tmux settings out of the test.
  const std::string tmux = "LC_ALL=C.UTF-8 tmux -u -L " + sock + " -f /dev/null ";
  // The exit status has to be saved by the shell inside the pane, since tmux does not pass it on.
  // The sleep keeps the session open after the run has ended.
  const std::string inner = "cd " + dir_.string() + " && " + taxsuite.string() +
                            " run SVORN 2>err.txt; echo $? > rc.txt; sleep 10";
  // The inner command stands in single quotes, so it must not contain one itself.
  ASSERT_EQ(std::system((tmux + "new-session -d -s run -x 60 -y 20 '" + inner + "'").c_str()), 0);
  // Polls the pane up to 100 times, 50 ms apart, so about 5 seconds at most. It returns the last
  // picture even when the text never came, and the checks after it then print that picture.
  auto wait_for = [&](std::string_view text) {
    std::string pane;
    for (int i = 0; i < 100; ++i) {
      pane = command_output(tmux + "capture-pane -p -t run");
      if (pane.find(text) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pane;
  };
  std::string pane = wait_for("Make the terminal larger");
  EXPECT_NE(pane.find("this one has 60 columns and 20 lines"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Press any key"), std::string::npos) << pane;

  std::system((tmux + "resize-window -t run -x 80 -y 25").c_str());
  pane = wait_for("Press any key to continue");
  EXPECT_NE(pane.find("Press any key to continue"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Make the terminal larger"), std::string::npos) << pane;

  std::system((tmux + "send-keys -t run C-c").c_str());
  std::string rc;
  // The shell creates rc.txt before echo fills it, so an empty text means "not yet" just as a
  // missing file does.
  for (int i = 0; i < 100 && rc.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rc = read_file(dir_ / "rc.txt");
  }
  // The server is stopped before the checks, so a failed one does not leave it running.
  std::system((tmux + "kill-server >/dev/null 2>&1").c_str());
  // 130 is 128 plus 2, the number of SIGINT, as shells report an interrupted command.
  EXPECT_EQ(rc, "130\n");
  EXPECT_EQ(read_file(dir_ / "err.txt"),
            "taxsuite: interrupted by Ctrl-C while SVORN waited for a key; the state file was left "
            "as it was\n");
  // The run changed its block on the way to the prompt or not; either way the interrupt must leave
  // the file byte for byte as it was given.
  EXPECT_EQ(read_file(dir_ / "STATE.json"), state);
}

}  // namespace
}  // namespace ts
