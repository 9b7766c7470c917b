/*
 * Closes the printer only when no batch run or remaining state still needs it, but the screen
 * library every time.
 */
#include "common/print_run.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "printctl/front_end/front_end.h"
#include "printctl/selection/selection.h"

namespace ts {

void ENDPRINT() {
  const auto& s = state();
  const PRTCTLREC& pc = s.PRTCTL(1);
  if (s.BATCHRUN == 0 && (pc.PCSTCOUNT == 0 || pc.PCSTIDX > pc.PCSTCOUNT)) CLOSELPT();
  SLBCLOSE();
}

}  // namespace ts
