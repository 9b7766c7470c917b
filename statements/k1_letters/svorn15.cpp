#include "statements/k1_letters/k1_letters.h"

#include <string>

#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// The default year end of a Form 1120S return without one, as the release fixed it.
constexpr std::string_view kShareholderYearEnd = "123193";

}  // namespace

void SVORN15() {
  StateBlock& s = state();
  auto& v = s.PRTNUMS;
  v.redim(Bounds(0, 21));
  const int cells[] = {13, 13, 16, 24};
  for (int i = 0; i < 4; ++i) v(2 + i) = s.AMOUNTS(cells[i]);
  v(6) = val_amount(s.TVD(33));
  v(7) = s.AMOUNTS(22);
  v(12) = s.AMOUNTS(21);
  v(13) = s.AMOUNTS(17);
  v(14) = s.AMOUNTS(23);
  v(21) = s.AMOUNTS(20);
  letter_due_and_year_end(kShareholderYearEnd, 3, is_yes(s.TVA(90)), 9, RTRIM(s.TVC(131)));
}

}  // namespace ts
