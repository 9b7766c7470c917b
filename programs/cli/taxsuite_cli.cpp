#include "programs/cli/taxsuite_cli.h"

#include <unistd.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "common/state_json.h"
#include "platform/dos.h"
#include "platform/platform_state.h"
#include "platform/staged_save.h"
#include "platform/state_file.h"
#include "platform/state_lock.h"
#include "platform/stop_signals.h"
#include "programs/cli/command_line.h"
#include "programs/cli/platform_setup.h"

namespace ts {

namespace {
constexpr int kBadUse = 2;
// The programs ran, but what the run had to write afterwards (the state file, a final screen
// file) could not be written.
constexpr int kNotSaved = 5;

// Why a program waited in vain when no keys were scripted: there was no terminal to ask.
std::string no_keys_message(const RunOutcome& outcome) {
  return outcome.program + " waited for a key, but no keys were given (--keys, --keys-file) and " +
         (::isatty(STDIN_FILENO) == 1 ? "standard output" : "standard input") +
         " is not a terminal";
}

// What an unhandled error was about: the DOS name and its host path, and for a drive that is
// not mapped how to map it.
std::string file_report(const RunOutcome& outcome) {
  if (!outcome.file) return {};
  const ErrorFile& file = *outcome.file;
  std::string text = "taxsuite: error " + std::to_string(outcome.error) + " was about " +
                     (file.dos_name.empty() ? "an empty file name" : file.dos_name);
  if (!file.host_path.empty()) text += " (on the host " + file.host_path + ")";
  const std::string& name = file.dos_name;
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])) &&
      !dos().drives().known(name[0])) {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    text += std::string("; drive ") + drive + ": is not mapped to a folder: map it with --drive " +
            drive + "=DIR";
  }
  return text + "\n";
}

int run_programs(const CommandLine& line, const ProgramRegistry& registry, std::ostream& out,
                 std::ostream& err) {
  reset_runner();
  Runner& run = runner();
  run.set_registry(&registry);
  for (const auto& [name, next] : line.stubs) run.add_stub(name, next);
  for (const std::string& name : line.present) run.add_present(name);
  if (!run.program_exists(line.program)) {
    err << "taxsuite: " << line.program
        << " is not a program of the system (taxsuite list shows them)\n";
    return kBadUse;
  }

  // Nothing runs unless the state file can be read and written back, and no other run holds it.
  std::filesystem::path state_path;
  try {
    state_path = state_file_target(line.state_file);
  } catch (const StateError& e) {
    err << "taxsuite: " << e.what() << "\n";
    return kBadUse;
  }
  std::string problem;
  std::optional<StateFileLock> lock =
      StateFileLock::acquire(state_path, StateFileLock::kWait, problem);
  if (!lock) {
    err << "taxsuite: " << problem << "\n";
    return kBadUse;
  }
  std::unique_ptr<PlatformSession> session = PlatformSession::start(line, problem);
  if (!session) {
    err << "taxsuite: " << problem << "\n";
    return kBadUse;
  }

  StateBlockStore store;
  std::vector<StateSection> sections = platform_state_sections();
  LoadedStateFile as_read;
  try {
    as_read = load_state_file(line.state_file, store, sections);
  } catch (const StateError& e) {
    session.reset();
    err << "taxsuite: " << e.what() << "\n";
    return kBadUse;
  }

  std::vector<std::string> trace;
  // A return's stamp changes only after the state that holds its results (see below).
  held_files_wait_for_state(true);
  // From here on SIGTERM, SIGHUP and SIGINT end the run as Ctrl-C does, or wait for the save.
  const StopSignals stops;
  RunOutcome outcome =
      run.run(line.program, [&](std::string_view name) { trace.push_back(std::string(name)); });

  int status = exit_status(outcome);
  // A failure after the run has a status of its own only when the programs ended normally;
  // otherwise the run's own status stands and the message names both.
  const bool ended_normally = status == 0;
  std::string save_problem;
  {
    // A signal that comes now waits until the state file is written whole.
    const StopSignals::Deferred deferred;
    // An interrupted run (Ctrl-C, a signal) leaves the state file as it was.
    const bool interrupted = outcome.kind == RunOutcome::Kind::interrupted;
    try {
      if (!interrupted) save_state_file(line.state_file, store, sections, as_read);
    } catch (const StateError& e) {
      save_problem = e.what();
    }
    // The stamps held back by the run's saves: in place once the state is, else never (a rerun
    // recalculates instead of trusting a stamp whose results the state lacks).
    if (!interrupted && save_problem.empty())
      commit_held_files();
    else
      drop_held_files();
    held_files_wait_for_state(false);
    problem = session->finish();
    session.reset();
  }
  lock.reset();
  const std::string how_it_ended = outcome.kind == RunOutcome::Kind::error
                                       ? "the run ended on an unhandled error, and "
                                       : "the run ended early, and ";
  if (!save_problem.empty()) {
    err << "taxsuite: "
        << (ended_normally ? "the programs ran and their client files were written, but the "
                             "state block was not saved: "
                           : how_it_ended + "the state block was not saved either: ")
        << save_problem << "\n";
  }
  if (!problem.empty()) {
    err << "taxsuite: "
        << (ended_normally ? "the programs ran, but the final screen was not written: "
                           : how_it_ended + "the final screen was not written either: ")
        << problem << "\n";
  }
  if (ended_normally && !(save_problem.empty() && problem.empty())) status = kNotSaved;

  for (const std::string& name : trace) out << "start " << name << "\n";
  switch (outcome.kind) {
    case RunOutcome::Kind::end:
      out << "end\n";
      break;
    case RunOutcome::Kind::next:
      out << "next " << outcome.name << "\n";
      break;
    case RunOutcome::Kind::error:
      out << outcome.message << "\n";
      err << file_report(outcome);
      break;
    case RunOutcome::Kind::keys_out:
      // Without scripted keys the keys come from a terminal, which never runs out: there was none.
      err << "taxsuite: "
          << (line.keys || line.keys_file ? outcome.message : no_keys_message(outcome)) << "\n";
      break;
    case RunOutcome::Kind::loop:
      err << "taxsuite: " << outcome.message << "\n";
      break;
    case RunOutcome::Kind::interrupted:
      err << "taxsuite: " << outcome.message << "; the state file was left as it was\n";
      break;
  }
  out.flush();
  return status;
}

int run_command(std::string_view invoked_as, std::span<const std::string> args,
                const ProgramRegistry& registry, std::ostream& out, std::ostream& err) {
  try {
    std::vector<std::string> all(args.begin(), args.end());
    std::string self = program_key(invoked_as);
    if (self != "TAXSUITE" && registry.find(self)) all.insert(all.begin(), {"run", self});

    CommandLineResult parsed = parse_command_line(all);
    if (!parsed.line) {
      err << "taxsuite: " << parsed.error << "\n" << usage_text();
      return kBadUse;
    }
    const CommandLine& line = *parsed.line;
    switch (line.action) {
      case CommandLine::Action::help:
        out << usage_text();
        return 0;
      case CommandLine::Action::run_help:
        out << run_usage_text();
        return 0;
      case CommandLine::Action::list:
        for (const std::string& name : registry.names()) out << name << "\n";
        return 0;
      case CommandLine::Action::run:
        break;
    }
    return run_programs(line, registry, out, err);
  } catch (const std::exception& e) {
    err << "taxsuite: internal error: " << e.what() << "\n";
  } catch (...) {
    err << "taxsuite: internal error\n";
  }
  return 1;
}

// A failed write of standard output (a full disk) fails the command: what it
// printed is incomplete.
int checked_output(int status, std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return status;
  err << "taxsuite: standard output could not be written\n";
  return status == 0 ? 1 : status;
}
}  // namespace

int run_taxsuite(std::string_view invoked_as, std::span<const std::string> args,
                 const ProgramRegistry& registry, std::ostream& out, std::ostream& err) {
  return checked_output(run_command(invoked_as, args, registry, out, err), out, err);
}

}  // namespace ts
