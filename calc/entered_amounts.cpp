/*
 * Turns the typed texts of TVD into amounts afresh on each call, so a changed entry shows in the
 * next result.
 */
#include "calc/entered_amounts.h"

#include "common/state_block.h"
#include "platform/number_text.h"

namespace ts {

Amount entered_amount(int k) {
  return val_amount(state().TVD(k).str());
}

Amount entered_difference(int a, int b) {
  const StateBlock& s = state();
  return Amount::from_double(VAL(s.TVD(a).str()) - VAL(s.TVD(b).str()));
}

// Both ends count; a last below first adds nothing.
Amount entered_sum(int first, int last) {
  Amount sum;
  for (int k = first; k <= last; ++k) sum += entered_amount(k);
  return sum;
}

}  // namespace ts
