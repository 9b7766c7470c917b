/*
 * Fills a letter's amounts and dates; PRTNUMS is redimensioned first because the shared date
 * routine writes into it.
 */
#include "common/state_block.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

void PVORN10() {
  StateBlock& s = state();
  s.PRTNUMS.redim(Bounds(0, 20));
  s.PRTNUMS(2) = s.AMOUNTS(12);
  s.PRTNUMS(3) = s.AMOUNTS(12);
  letter_due_and_year_end("1231" + s.TAXYEAR, 4, is_yes(s.TVA(2)), 7, {});
}

}  // namespace ts
