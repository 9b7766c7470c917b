// The runner of the cases: each run's folder set up from the case's sections, taxsuite run in it
// as a child process, then the comparisons; and the driver's main.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "tests/cases/case_driver.h"

namespace case_driver {

// The child's standard output goes into a pipe that the parent reads to its end; standard error is
// left connected to the driver's own. The child changes to the work folder before execv, so a
// relative program path would be looked up there and not in the driver's folder.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const fs::path& work) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(pipefd[1], 1);
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    // A child that cannot start leaves with _exit, not exit, so that stdio buffers copied from the
    // parent by fork are not flushed a second time. The caller sees this as status 127.
    if (::chdir(work.c_str()) != 0) ::_exit(127);
    // With standard input at /dev/null, a program that reads it gets end of file instead of
    // waiting for the terminal.
    std::FILE* null_in = std::freopen("/dev/null", "r", stdin);
    (void)null_in;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipefd[1]);
  RunResult result;
  char buf[4096];
  for (;;) {
    // Reading goes on until every write end of the pipe is closed, which is why the parent closes
    // its own copy first. The wait comes after the loop: a child with more output than the pipe
    // holds would otherwise block while the parent waited for it.
    ssize_t n = ::read(pipefd[0], buf, sizeof buf);
    if (n <= 0) break;
    result.out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipefd[0]);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  // A child ended by a signal is given the shell's form of status: signal 11 becomes 139.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return result;
}

void Checker::run(const Run& run, const std::vector<Section>& shared, const fs::path& dir) {
  run_ = &run;
  // The setup: a fresh run gets the shared fixture, then its own sections.
  std::vector<const Section*> setup;
  std::vector<const Section*> expect;
  const Section* args = nullptr;
  const Section* status = nullptr;
  const Section* stdout_section = nullptr;
  // For args, status and stdout the last section taken wins. Shared sections are taken first, so a
  // run's own section replaces the shared one, while setup and expectation sections add up.
  auto take = [&](const Section& s, bool fixture) {
    if (s.kind == "args") {
      args = &s;
    } else if (s.kind == "status") {
      status = &s;
    } else if (s.kind == "stdout") {
      stdout_section = &s;
    } else if (kSetupKinds.contains(s.kind)) {
      // A "then" run starts from a copy of the previous run's folder, so the shared fixture must
      // not be written over it again.
      if (fixture) setup.push_back(&s);
    } else {
      expect.push_back(&s);
    }
  };
  for (const Section& s : shared) take(s, !run.then);
  for (const Section& s : run.sections) take(s, true);
  if (!args) throw CaseError(run.line_no, "the run has no \"== args\" section");

  // Cell edits are collected here and applied after all setup sections, so a "set-state" placed
  // before the "state" section still takes effect.
  std::vector<CellLine> edits;
  for (const Section* s : setup) {
    if (s->kind == "state") {
      // The stream is a temporary that closes at the end of the statement, so edit_state later
      // reads the complete file.
      std::ofstream(dir / "STATE.json", std::ios::binary)
          << (s->bytes ? *s->bytes : join(s->lines, "\n"));
    } else if (s->kind == "set-state") {
      for (const Line& l : s->lines) {
        if (auto c = cell_line(l)) edits.push_back(*c);
      }
    } else if (s->kind == "remove") {
      fs::remove(inside(dir, s->arg));
    } else {
      fs::path target = inside(dir, s->arg);
      fs::create_directories(target.parent_path());
      std::ofstream(target, std::ios::binary) << content_of(*s, "file");
    }
  }
  if (!edits.empty()) edit_state(dir / "STATE.json", edits);

  // What the files to be left unchanged hold before the run.
  Before before;
  for (const Section* s : expect) {
    if (s->kind != "expect-unchanged") continue;
    bool exists = false;
    std::string text = read_all(inside(dir, s->arg), exists);
    // A missing file is kept as nullopt and an empty one as "", so the two stay distinct in the
    // later comparison.
    before.emplace_back(s, exists ? std::optional(text) : std::nullopt);
  }

  // The lines of the args section are joined by blanks before the split, so arguments may be
  // spread over several lines.
  RunResult got = run_program(taxsuite_, split_words(join(args->lines, " ")), dir);

  check_status(status, got);
  check_stdout(stdout_section, got);
  check_unchanged(before, dir);
  for (const Section* s : expect) check(*s, dir);
}

// Applies the edits in order to the parsed state and writes the file back once, after the last
// edit; if one throws, the file stays as it was. A missing file counts as an empty object.
void Checker::edit_state(const fs::path& file, const std::vector<CellLine>& edits) {
  bool exists = false;
  std::string text = read_all(file, exists);
  ts::json::Value root = exists ? ts::json::parse(text) : ts::json::Value::object();
  for (const CellLine& c : edits) {
    try {
      set_cell(root, c.cell, cell_value(c));
    } catch (const CaseError&) {
      // A CaseError passes through unchanged; any other exception is turned into one that carries
      // the line of the edit.
      throw;
    } catch (const std::exception& e) {
      throw CaseError(c.no, e.what());
    }
  }
  std::ofstream(file, std::ios::binary) << ts::json::write(root);
}

int check_case(const std::string& taxsuite, const fs::path& case_file, const fs::path& work) {
  bool ok = false;
  std::string text = read_all(case_file, ok);
  if (!ok) throw std::runtime_error("cannot read " + case_file.string());
  Case c = read_case(text);

  // Everything in the work folder is deleted first, so results of an earlier call cannot satisfy
  // an expectation.
  fs::remove_all(work);
  fs::create_directories(work);
  Checker checker(taxsuite, case_file);
  fs::path previous;
  for (const Run& run : c.runs) {
    // Each run keeps its own folder, so that a failed run can be looked at afterwards.
    fs::path dir = run.name.empty() ? work : work / run.name;
    if (run.then) {
      fs::copy(previous, dir, fs::copy_options::recursive);
    } else {
      fs::create_directories(dir);
    }
    checker.run(run, c.shared, dir);
    // Set after every run, so a "then" run continues from the run directly before it, including
    // the changes that run's program made.
    previous = dir;
  }
  return checker.failures() == 0 ? 0 : 1;
}

}  // namespace case_driver

int main(int argc, char** argv) {
  using namespace case_driver;
  if (argc != 4) {
    std::cerr << "usage: case_driver TAXSUITE CASE_FILE WORK_DIR\n";
    return 2;
  }
  try {
    // The program path must be absolute because the child changes folder before it starts. Status
    // 1 means failed comparisons; 2 is kept for wrong usage and for cases that could not be
    // carried out.
    return check_case(fs::absolute(argv[1]).string(), argv[2], fs::absolute(argv[3]));
  } catch (const CaseError& e) {
    std::cerr << argv[2] << ":" << e.line << ": " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << argv[2] << ": " << e.what() << "\n";
    return 2;
  }
}
