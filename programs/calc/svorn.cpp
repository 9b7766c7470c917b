#include "programs/calc/svorn.h"

#include "calc/dispatcher/dispatcher.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "platform/runner.h"

namespace ts {

namespace {

constexpr std::int16_t kRequested = -1;

[[noreturn]] void finish(StateBlock& s) {
  s.CALCBUSY = 0;
  FIXLINE();
  dispatch_next_action(s);
}

// A calculation request: the return is either current by its stamp, or the chain is started.
void first_arrival(StateBlock& s) {
  remember_typed_slot(s);
  stamp_test(s);
  if (s.RETFLAGS(1) == 0 && s.CLCFLAG != 0) {
    // Current: no calculation, no Section 179 test, and a summary request waits.
    s.RETFLAGS(1) = -1;
    s.CALCSTATE = 0;
    finish(s);
  }
  propagate_form_flags(s);
  s.CALCBUSY = 1;
  FLASHMSG(s.NEXTACT < 10 ? " Updating Displayed Numbers " : " Calculating ");
  start_program("SVORN0");
}

// Back from the chain: the return is calculated.
void back_from_chain(StateBlock& s) {
  restore_typed_slot(s);
  clear_form_flags(s);
  if (s.RETFLAGS(1) == 0) s.RETFLAGS(1) = -1;
  s.SVORNFLAG = -1;
  s.CALCSTATE = 1;
  s.CLCFLAG = 1;
  warn_section179(s);
}

}  // namespace

void SVORN_main() {
  StateBlock& s = state();
  if (s.CALCSTATE == kRequested) {
    if (s.CALCBUSY == 0) first_arrival(s);
    back_from_chain(s);
  }
  if (s.SUMREQ != 0) summary_step(s);
  finish(s);
}

}  // namespace ts
