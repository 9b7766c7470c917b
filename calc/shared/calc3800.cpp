#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/state_block.h"

namespace ts {

namespace {

// The entered credits of the first part: TVD(205) and TVD(207) to TVD(212).
constexpr int kEntries[] = {205, 207, 208, 209, 210, 211, 212};
// The credits of the other procedures of the pass: the Form 8586 credit used, the Form 3468
// total, the jobs credit before its limit and the research credit.
constexpr int kPassCredits[] = {230, 441, 686, 748};

// The exemption of the second limitation's tentative minimum tax: the base (TVD(294), else
// 40000) less 25 % of the income above TVD(293) (else 150000); none from 310000 on.
Amount exemption(Amount income) {
  if (income >= Amount(310000)) return Amount();
  const Amount base = tvd(294).is_zero() ? Amount(40000) : tvd(294);
  const Amount floor = tvd(293).is_zero() ? Amount(150000) : tvd(293);
  return POSDIFF(base, rate_product(POSDIFF(income, floor), 2500));
}

// The second limitation, when an entered amount asks for it; AMOUNTS(465) becomes 827.
void second_limitation() {
  clear_amounts(816, 831);
  if (tvd(217).is_zero()) return;
  amt(816) = rate_product(amt(461), 2500);
  amt(817) = POSDIFF(amt(464), tvd(435));
  amt(818) = POSDIFF(tvd(217), amt(817));
  amt(819) = rate_product(POSDIFF(amt(543), exemption(amt(543))), 2000);
  amt(820) = rate_product(amt(819), 1000);
  amt(821) = POSDIFF(amt(462), amt(915));
  amt(822) = POSDIFF(amt(821), amt(820));
  amt(823) = POSMIN(POSMIN(amt(816), amt(818)), amt(822));
  amt(824) = POSDIFF(amt(461), amt(823));
  amt(825) = MAXOF(amt(824), amt(463));
  amt(826) = POSDIFF(amt(462), amt(825));
  amt(827) = POSMIN(amt(826), amt(460));
  amt(465) = amt(827);
  if (amt(826) > amt(827)) amt(828) = amt(826) - amt(827);
}

}  // namespace

void CALC3800() {
  if (!state().RETTYPE.starts_with('C')) return;
  // AMOUNTS(461) keeps the tentative minimum tax unless a de-annualised one replaces it.
  clear_amounts(455, 460);
  clear_amounts(462, 465);
  amt(909) = Amount();

  // An entry counts by its first character, so an entered "0" counts.
  int entries = 0;
  for (int k : kEntries)
    if (!field_empty('D', k)) ++entries;
  for (int n : kPassCredits)
    if (!amt(n).is_zero()) ++entries;
  if (entries == 0 && field_empty('D', 216) && field_empty('D', 215)) return;

  amt(909) = Amount(1);
  Amount current;
  for (int k : kEntries) current += tvd(k);
  for (int n : kPassCredits) current += amt(n);
  amt(456) = current + tvd(182);
  amt(455) = amt(456) - tvd(213);
  amt(458) = tvd(214) + tvd(215) + tvd(216) + amt(455);

  if (amt(458) > Amount()) {
    amt(459) = credits_against_tax(amt(737));
    amt(460) = POSDIFF(amt(55), amt(459));
    if (!amt(878).is_zero()) amt(461) = amt(878);
    limit_by_tax(462, amt(460), amt(461), amt(458));
    amt(915) = amt(465);
  }

  if (!tvd(215).is_zero() && amt(465) < amt(458) && amt(461) != amt(555)) second_limitation();
}

}  // namespace ts
