/*
 * Runs the program from a fresh run state to the start of the next program. The error trap goes in
 * before DIAGINIT reads the first file, so a failure there already reaches the error screen.
 * DIAGEND comes before the hand-over on both the normal and the error exit.
 */
#include "common/error_screen.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "diagnostics/program/program.h"
#include "platform/dos.h"
#include "platform/number_text.h"
#include "platform/runner.h"
#include "platform/screen.h"

namespace ts {

void DIAGTRAP(DiagnosticsRun& run) {
  const auto leave = [&run] {
    DIAGEND();
    // Every file: the typed-variable files through the file table, so it no longer shows
    // them open, then the rest.
    CLOSEALLTV();
    dos().close_all();
    start_program(run.build->error_exit);
  };
  const auto prepare = [&run](const RuntimeError& error, BoxLines& lines) {
    // current is 0 outside a walk, and then a blank rule is shown instead of an index outside the
    // list.
    const DFORMREC rule = run.current >= 1 && run.current <= run.rules.size()
                              ? run.rules[run.current - 1]
                              : DFORMREC{};
    std::string operands;
    for (std::size_t k = 0; k < rule.S.size(); ++k) {
      // Each closing bracket is added late: type B with index 12 gives S1$=B(12 here, and the next
      // operand or the final line adds the bracket.
      if (k > 0) operands += ")  ";
      operands.append("S").append(NUMSTR(static_cast<std::int64_t>(k + 1))).append("$=");
      operands.append(1, rule.S[k].type).append("(").append(NUMSTR(rule.S[k].index));
    }
    lines = {"DiagCode =" + STR(rule.DiagCode), operands + ")",
             "Ctr =" + STR(rule.Ctr) + "     N1 =" + STR(rule.N1) + "  N2 =" + STR(rule.N2),
             "Error number was [" + NUMSTR(error.number()) + "]"};
    screen().print_at(1, 1, "Error Line number =" + STR(pending_error_line()),
                      static_cast<std::uint8_t>(state().FRAMEATTR));
  };
  install_error_screen(leave, kRetryOnEnter, "", prepare);
}

[[noreturn]] void run_diagnostics(const DiagnosticsBuild& build) {
  // The trap's handlers keep a reference to this object, so it must outlive DIAGTRAP; the
  // assignment below clears any earlier run.
  static DiagnosticsRun run;
  run = DiagnosticsRun{};
  run.build = &build;
  StateBlock& s = state();
  s.PROGID = std::string(build.program_id);
  DIAGTRAP(run);
  DIAGINIT(run);
  DIAGMENU(run);
  DIAGEND();
  if (s.NEXTACT == 8) start_program("Pelkant");
  if (s.NEXTACT == 138) start_program("lombaxt");
  start_program("INPUT");
}

}  // namespace ts
