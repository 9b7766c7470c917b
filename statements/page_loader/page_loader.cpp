/*
 * Finds the first form arm for FORMCODE and calls the fill of its first matching page arm; a full
 * run selects channel 1 before this and starts a renderer afterwards.
 */
#include "statements/page_loader/page_loader.h"

#include <string>

#include "common/state_block.h"
#include "platform/runner.h"

namespace ts {

void LOADPAGE(std::span<const FormArm> table) {
  const StateBlock& s = state();
  const std::string code = s.FORMCODE;
  for (const FormArm& form : table) {
    if (form.code != code) continue;
    for (const PageArm& arm : form.pages)
      if (arm.page == kEveryPage || arm.page == s.PAGENO) {
        // A null fill still ends the search, so a later kEveryPage arm is not tried.
        if (arm.fill != nullptr) arm.fill();
        return;
      }
    return;
  }
}

void run_page_loader(std::span<const FormArm> table) {
  state().CHANNEL = 1;
  LOADPAGE(table);
  const StateBlock& s = state();
  start_program(s.FORMTAB(s.FORMIDX).FMLOADER < 0 ? "Quobint.Exe" : "Dravolin.exe");
}

}  // namespace ts
