// The small value rules the Form 1041 supplementary loaders share: a typed value is blank when
// its first character is a blank, an amount is printed as its decimal text, a check box as "X".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/state_block.h"
#include "platform/amount.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

// An amount as a print value: its decimal text, a minus sign kept, no leading blank.
inline std::string amount_value(Amount value) {
  return decimal_text(value);
}

inline Amount magnitude(Amount a) {
  return a < Amount() ? -a : a;
}

// TVD(i) read as an amount.
inline Amount tvd_amount(int i) {
  return val_amount(state().TVD(i));
}

// How many of TVD(first) to TVD(last) are filled.
inline std::int16_t filled_tvd(int first, int last) {
  std::int16_t n = 0;
  for (int i = first; i <= last; ++i)
    if (is_filled(state().TVD(i))) ++n;
  return n;
}

// A net result limited to the amount at risk: a loss larger than the entered limit (when it is
// entered) becomes minus the limit.
inline Amount at_risk_limited(Amount result, std::string_view limit) {
  if (!is_filled(limit) || result >= Amount()) return result;
  const Amount at_risk = magnitude(val_amount(limit));
  return at_risk < -result ? -at_risk : result;
}

// A page that read another slot's records while the caller's own slot was that one gives the
// caller its record back.

// With FILESLOT back at `slot`: loads the slot's layout, opens its data file and reads its current
// record (FTCURREC) into the typed values again, when that record lies inside the file. The file
// stays open, as the caller had it.
void reread_caller_record(std::int16_t slot);

}  // namespace ts
