// The calculation pass programs of Forms 1120, 1120S and 1065. Each pass calls its calculation
// procedures in a fixed order and then starts the next program of its chain by a fixed name; it
// has no screen, reads no command line, opens no file and traps no error: everything it reads and
// writes travels in the shared state block.
#pragma once

#include <span>
#include <string_view>

#include "platform/runner.h"

namespace ts {

// One procedure of a pass. `run` is null for a procedure that is not built yet: the pass keeps
// its place in the order and skips it.
struct PassStep {
  std::string_view name;
  void (*run)();
};

struct PassProgram {
  std::string_view name;
  std::span<const PassStep> steps;
  std::string_view next;  // passed to the start-by-name service exactly as written
};

// The nine pass programs, each with its procedures in the order they are called.
std::span<const PassProgram> pass_programs();

// Runs the procedures of a pass in order, then starts its successor (does not return).
[[noreturn]] void run_pass(const PassProgram& pass);

void register_pass_programs(ProgramRegistry& registry);

}  // namespace ts
