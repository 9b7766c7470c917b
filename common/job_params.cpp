/*
 * Copies the values of the current print job from its control record and selected list entry into
 * the shared state. PCLISTPOS must already name that entry, since JOBPARAMS and FORMTITLE both
 * reach it through current_entry.
 */
#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {

namespace {

const FDSELREC& current_entry() {
  const StateBlock& s = state();
  return s.SELLIST(s.PRTCTL(1).PCLISTPOS);
}

}  // namespace

void JOBPARAMS() {
  StateBlock& s = state();
  const PRTCTLREC& control = s.PRTCTL(1);
  const FDSELREC& entry = current_entry();
  s.PAGENO = control.PCPAGE;
  s.PAGEWORD1 = entry.SLWORD93;
  s.PAGEWORD2 = entry.SLKIND;
  s.COPYNO = control.PCCOPY;
  s.PAGEWORD3 = entry.SLCOUNT;
  FORMTITLE();
}

void FORMTITLE() {
  state().PAGESTR = TRIMRIGHT(MIDTEXT(current_entry().SLLINE, 4, 22));
}

}  // namespace ts
