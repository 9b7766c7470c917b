// Programs by name and the chain that runs them.
//
// Every program of the system is a `ProgramMain` registered under its name (upper case, without
// ".EXE"). A program hands over by `start_program(name)`: its own variables die with it, and the
// runner starts the named program in the same process; the shared state block, the open files,
// the screen and the keyboard buffer stay as they are. A name that is neither a program of the
// system nor a stand-in ends the run: the runner reports the name as the program gave it.
//
// Stand-ins (`add_stub`) replace a program outside the system by one of ours, so that a whole
// chain can be run; `add_present` declares an outside program installed, for the existence tests
// that programs make before some starts (`program_exists`), which never look at the file system.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt_error.h"

namespace ts {

using ProgramMain = std::function<void()>;

// The registry key of a program name: blanks and NULs around it dropped, a directory part
// dropped, upper case, a trailing ".EXE" dropped ("svorn.exe", "SVORN" -> "SVORN").
std::string program_key(std::string_view name);

class ProgramRegistry {
 public:
  void add(std::string_view name, ProgramMain main);
  const ProgramMain* find(std::string_view name) const;
  // Registry keys in alphabetical order.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ProgramMain> programs_;
};

// Thrown by start_program and caught by the runner. Not a std::exception, so that ordinary catch
// clauses of the programs do not take it.
struct ProgramStart {
  std::string name;
};

// Ends the running program and starts `name` in its place.
[[noreturn]] void start_program(std::string_view name);

struct RunOutcome {
  enum class Kind {
    end,          // the last program ended without starting another
    next,         // a program outside the system was started: `name`
    error,        // an unhandled run-time error `error` in `program`
    keys_out,     // the scripted keys ran out while `program` waited for one
    loop,         // more than kMaxStarts programs were started
    interrupted,  // Ctrl-C at the terminal while `program` looked for a key, or `signal`
  };
  Kind kind = Kind::end;
  std::string name;
  int error = 0;
  std::string program;
  std::string message;
  std::optional<ErrorFile> file;  // for `error`: the file the error was about, when known
  int signal = 0;                 // for `interrupted`: the signal (stop_signals.h), 0 for Ctrl-C
};

// Exit status of the command line for an outcome.
int exit_status(const RunOutcome& outcome);

class Runner {
 public:
  static constexpr int kMaxStarts = 1000;

  void set_registry(const ProgramRegistry* registry) { registry_ = registry; }
  const ProgramRegistry* registry() const { return registry_; }
  void add_stub(std::string_view name, std::string_view next);
  void add_present(std::string_view name);

  // True for a program of the system, a stand-in, or an outside program declared present.
  bool program_exists(std::string_view name) const;

  // Runs `first` and follows the starts; `on_start` hears the registry name of each program of
  // the system as it starts. Never throws.
  RunOutcome run(std::string_view first, const std::function<void(std::string_view)>& on_start);

  // Registry name of the running program ("" between runs).
  const std::string& current_program() const { return current_; }

 private:
  // The registry name of the program of the system that a start of `name` runs, or "" for none;
  // `name` becomes the name that the stand-ins lead to.
  std::string resolve(std::string& name) const;
  RunOutcome run_one(const std::string& key, const ProgramMain& main, std::string& next);

  const ProgramRegistry* registry_ = nullptr;
  std::map<std::string, std::string> stubs_;
  std::set<std::string> present_;
  std::string current_;
};

// The process-wide runner, and a fresh one for tests.
Runner& runner();
void reset_runner();

// Shorthand for runner().program_exists(name).
bool program_exists(std::string_view name);

}  // namespace ts
