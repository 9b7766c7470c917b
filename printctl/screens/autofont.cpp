/*
 * Opens the soft-font dialog for the first printer slot of type 1; without such a slot, font_key
 * keeps the value set before the call.
 */
#include "common/state_block.h"
#include "printctl/screens/screens.h"

namespace ts {

void AUTOFONT(PrintSession& session) {
  const auto& s = state();
  session.font_key = 0;
  if (s.SETUP(13).str().starts_with('D') && s.PRTWORD2 != -1) FONTSLOTS(session);
}

void FONTSLOTS(PrintSession& session) {
  const PRTCTLREC& pc = state().PRTCTL(1);
  for (int k = 1; k <= 8; ++k) {
    if (pc.PCSLOTTYPE(k) != 1) continue;
    std::int16_t port = pc.PCSLOTLPT(k);
    SOFTFONT(port, session.font_key);
    return;
  }
}

}  // namespace ts
