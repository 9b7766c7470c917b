/*
 * Registers one program for each return type C, S and P; each callback refers to its build, which
 * must outlive the registry.
 */
#include "programs/diagnostics/diagnostics_programs.h"

#include "diagnostics/program/program.h"

namespace ts {

void register_diagnostics_programs(ProgramRegistry& registry) {
  for (const char type : {'C', 'S', 'P'}) {
    const DiagnosticsBuild& build = diagnostics_build(type);
    registry.add(build.program_id, [&build] { run_diagnostics(build); });
  }
}

}  // namespace ts
