/*
 * Runs commands as child processes for the tests and collects what they write. run_in forks,
 * redirects the child's streams, reads both pipes to their end and only then waits for the exit
 * status. The other functions locate the binaries and capture a shell command's output.
 */
#include "tests/support/binary_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace ts::testing {

namespace {

// Takes over `fd` and closes it after reading to the end.
std::string drain(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

}  // namespace

BinaryRun run_in(const std::filesystem::path& dir, const std::vector<std::string>& command,
                 rlim_t file_limit) {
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
    // A limit of 0 means none; set after the fork, it binds the child alone.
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
  // The parent's write ends had to be closed first, or drain would never see the end.
  BinaryRun run;
  run.out = drain(out[0]);
  run.err = drain(err[0]);
  int wstatus = 0;
  // A child killed by signal 9 reports 137, as in a shell.
  if (::waitpid(pid, &wstatus, 0) == pid)
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return run;
}

std::filesystem::path test_binary() {
  char exe[4096];
  const ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (len <= 0) return {};
  return std::string(exe, static_cast<std::size_t>(len));
}

std::string taxsuite_binary() {
  const std::filesystem::path exe = test_binary();
  // A bare name leaves the search to PATH.
  if (exe.empty()) return "taxsuite";
  return (exe.parent_path() / "taxsuite").string();
}

std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

}  // namespace ts::testing
