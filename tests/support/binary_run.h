// Runs of the shipped `taxsuite` binary as a child process, and of shell commands, for the tests
// that need a whole process: signals, resource limits, a real terminal.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ts::testing {

// What a run of a command gave: its status as a shell reports it (128 + N for signal N).
struct BinaryRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `command` (the binary, or strace in front of it) in `dir`, standard input empty, with a
// file-size limit of `file_limit` bytes when it is not 0. Output goes to pipes, which no limit
// touches.
BinaryRun run_in(const std::filesystem::path& dir, const std::vector<std::string>& command,
                 rlim_t file_limit = 0);

// The running test binary, and the shipped binary built beside it.
std::filesystem::path test_binary();
std::string taxsuite_binary();

// What a shell command prints on standard output (tests that drive tmux).
std::string command_output(const std::string& command);

}  // namespace ts::testing
