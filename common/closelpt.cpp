/*
 * Closes the printer files marked open in the shared print control record and resets all three
 * open flags.
 */
#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/dos.h"

namespace ts {

void CLOSELPT() {
  PRTCTLREC& control = state().PRTCTL(1);
  for (int k = 1; k <= 3; ++k) {
    if (control.PCLPTOPEN(k) == -1 && control.PCLPTNUM(k) != 0) dos().close(control.PCLPTNUM(k));
    // Cleared even when nothing was closed, so a repeated call does not close the same number
    // again.
    control.PCLPTOPEN(k) = 0;
  }
}

}  // namespace ts
