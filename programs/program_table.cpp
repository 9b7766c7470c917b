/*
 * Fills the registry that ties a program name to the routine to run. The rows of the local table
 * go in first, then the pass and diagnostics programs add theirs through their own register
 * functions, so a name not found in this table can still be registered.
 */
#include "programs/program_table.h"

#include <string_view>
#include <vector>

#include "programs/calc/pass_programs.h"
#include "programs/calc/svorn.h"
#include "programs/diagnostics/diagnostics_programs.h"
#include "programs/loaders1041/f00murk2.h"
#include "programs/loaders1041/f00murk3.h"
#include "programs/loaders990/n00murk1.h"
#include "programs/loaders990/n00murk2.h"
#include "programs/printctl/autoload_drivers.h"
#include "programs/printctl/print_front_ends.h"
#include "programs/statements/f00murk1.h"
#include "programs/transfer/rostenb.h"

namespace ts {

namespace {
struct ProgramEntry {
  std::string_view name;
  void (*main)();
};

// One row per program of the system: its name (upper case, without ".EXE") and its main routine.
const std::vector<ProgramEntry>& program_table() {
  // Built on the first call and kept. The names are views of string literals, so they stay valid
  // for the whole run.
  static const std::vector<ProgramEntry> table = {
      {"SVORN", SVORN_main},       {"F00MURK1", F00MURK1_main}, {"FKEM", FKEM_main},
      {"BKEM", BKEM_main},         {"NKEM", NKEM_main},         {"PTALVERO", PTALVERO_main},
      {"CTALVERO", CTALVERO_main}, {"STALVERO", STALVERO_main}, {"N00MURK1", N00MURK1_main},
      {"N00MURK2", N00MURK2_main}, {"F00MURK3", F00MURK3_main}, {"F00MURK2", F00MURK2_main},
      {"ROSTENB", ROSTENB_main},
  };
  return table;
}
}  // namespace

void register_programs(ProgramRegistry& registry) {
  for (const ProgramEntry& entry : program_table()) registry.add(entry.name, entry.main);
  register_pass_programs(registry);
  register_diagnostics_programs(registry);
}

}  // namespace ts
