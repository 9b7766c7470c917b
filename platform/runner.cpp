#include "platform/runner.h"

#include <csignal>
#include <memory>
#include <new>
#include <stdexcept>

#include "platform/dos.h"
#include "platform/error_texts.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/stop_signals.h"
#include "platform/strings.h"

namespace ts {

namespace {
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_pad(char c) {
  return c == ' ' || c == '\0';
}

std::string trim_pad(std::string_view name) {
  while (!name.empty() && is_pad(name.front())) name.remove_prefix(1);
  while (!name.empty() && is_pad(name.back())) name.remove_suffix(1);
  return std::string(name);
}

// Held by pointer so that reset_runner() can put a fresh Runner in its place.
std::unique_ptr<Runner>& runner_slot() {
  static auto slot = std::make_unique<Runner>();
  return slot;
}

RunOutcome error_outcome(int number, const std::string& program) {
  RunOutcome out;
  out.kind = RunOutcome::Kind::error;
  out.error = number;
  out.program = program;
  out.message = "error " + std::to_string(number) + " " + std::string(error_report_text(number)) +
                " in " + program;
  return out;
}
// A run that ended while `program` waited for a key: "WHAT while PROGRAM waited for a key".
RunOutcome key_wait_outcome(RunOutcome::Kind kind, const std::string& program,
                            std::string_view what) {
  RunOutcome out;
  out.kind = kind;
  out.program = program;
  out.message = std::string(what) + " while " + program + " waited for a key";
  return out;
}
}  // namespace

// The padding goes first, or a blank after ".EXE" would hide the ending. "c:\bin\menu.exe " gives
// "MENU"; a bare ".EXE" is kept, as nothing would be left of it.
std::string program_key(std::string_view raw) {
  std::string trimmed = trim_pad(raw);
  std::string_view name = trimmed;
  std::size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  std::string key;
  key.reserve(name.size());
  for (char c : name) key += upper(c);
  if (key.size() > 4 && key.ends_with(".EXE")) key.resize(key.size() - 4);
  return key;
}

void ProgramRegistry::add(std::string_view name, ProgramMain main) {
  // Adding a name again replaces the earlier program.
  programs_[program_key(name)] = std::move(main);
}

const ProgramMain* ProgramRegistry::find(std::string_view name) const {
  auto it = programs_.find(program_key(name));
  return it == programs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(programs_.size());
  for (const auto& [name, main] : programs_) out.push_back(name);
  return out;
}

void start_program(std::string_view name) {
  // The name is copied because the view may point into a variable of the program, which dies as
  // the exception unwinds.
  throw ProgramStart{std::string(name)};
}

int exit_status(const RunOutcome& outcome) {
  switch (outcome.kind) {
    case RunOutcome::Kind::end:
    case RunOutcome::Kind::next:
      return 0;
    case RunOutcome::Kind::error:
      return 1;
    case RunOutcome::Kind::keys_out:
      return 3;
    case RunOutcome::Kind::loop:
      return 4;
    case RunOutcome::Kind::interrupted:
      // as a shell reports a process that the signal ended
      return 128 + (outcome.signal != 0 ? outcome.signal : SIGINT);
  }
  return 1;
}

void Runner::add_stub(std::string_view name, std::string_view next) {
  stubs_[program_key(name)] = std::string(next);
}

void Runner::add_present(std::string_view name) {
  present_.insert(program_key(name));
}

std::string Runner::resolve(std::string& name) const {
  std::string key = program_key(name);
  // A stand-in may name another stand-in; a circle of them resolves to nothing.
  for (std::size_t hops = 0; hops <= stubs_.size(); ++hops) {
    if (registry_ && registry_->find(key)) return key;
    auto it = stubs_.find(key);
    if (it == stubs_.end()) return {};
    name = it->second;
    key = program_key(name);
  }
  return {};
}

bool Runner::program_exists(std::string_view name) const {
  std::string resolved(name);
  return !resolve(resolved).empty() || present_.count(program_key(resolved)) > 0;
}

RunOutcome Runner::run_one(const std::string& key, const ProgramMain& main, std::string& next) {
  next.clear();
  trapping_off();
  current_ = key;
  try {
    // The inner try takes the handover, so that the flush below runs for a plain end and a
    // handover alike and its failure still reaches the outer handlers.
    try {
      main();
    } catch (const ProgramStart& start) {
      next = start.name;
    }
    // Every byte the program wrote reaches its file before the next program starts; a write
    // that fails now is the program's error.
    dos().flush_output();
    return RunOutcome{};
  } catch (const RuntimeError& e) {
    RunOutcome out = error_outcome(e.number(), key);
    out.file = e.file();
    return out;
  } catch (const ResumeRequest&) {
    // The handler resumed at a point the program never set up.
    return error_outcome(8, key);
  } catch (const KeysExhausted&) {
    return key_wait_outcome(RunOutcome::Kind::keys_out, key, "the scripted keys ran out");
  } catch (const KeyboardInterrupt&) {
    return key_wait_outcome(RunOutcome::Kind::interrupted, key, "interrupted by Ctrl-C");
  } catch (const StopSignal& stop) {
    RunOutcome out;
    out.kind = RunOutcome::Kind::interrupted;
    out.program = key;
    out.signal = stop.number;
    out.message =
        concat({"interrupted by ", stop_signal_name(stop.number), " while ", key, " ran"});
    return out;
  } catch (const std::bad_alloc&) {
    // Must stand before the std::exception clause, which would take it as error 51 instead of 7.
    return error_outcome(7, key);
  } catch (const std::exception&) {
    return error_outcome(51, key);
  } catch (...) {
    return error_outcome(51, key);
  }
}

RunOutcome Runner::run(std::string_view first,
                       const std::function<void(std::string_view)>& on_start) {
  std::string name(first);
  int starts = 0;
  RunOutcome outcome;
  for (;;) {
    std::string key = resolve(name);
    if (key.empty()) {
      outcome.kind = RunOutcome::Kind::next;
      // resolve() may have replaced the name, so this is the last one on the trail, with only the
      // padding removed.
      outcome.name = trim_pad(name);
      break;
    }
    // The 1000th start still runs; the 1001st ends the run before on_start hears of it.
    if (++starts > kMaxStarts) {
      outcome.kind = RunOutcome::Kind::loop;
      outcome.program = key;
      outcome.message =
          "more than " + std::to_string(kMaxStarts) + " programs started; last " + key;
      break;
    }
    if (on_start) on_start(key);
    std::string next;
    // find() gives no null here, because resolve() returns a key only after finding it in the same
    // registry.
    outcome = run_one(key, *registry_->find(key), next);
    // The kind is tested too, since next is already filled when the flush after a handover fails;
    // that error ends the chain.
    if (outcome.kind != RunOutcome::Kind::end || next.empty()) break;
    name = next;
  }
  try {
    // A failure here is swallowed so that the outcome already found stands.
    dos().flush_output();  // after a program that ended on an error: as far as it goes
  } catch (const RuntimeError&) {
  }
  trapping_off();
  current_.clear();
  return outcome;
}

Runner& runner() {
  return *runner_slot();
}
void reset_runner() {
  trapping_off();
  // Destroys the old Runner, so references taken from runner() end here; it must not be called
  // during run().
  runner_slot() = std::make_unique<Runner>();
}

bool program_exists(std::string_view name) {
  return runner().program_exists(name);
}

}  // namespace ts
