#include "calc/form1120s/form1120s.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"

namespace ts {

namespace {

// The passive investment income: the entered total, or its parts with the two positive cells.
Amount passive_income() {
  if (!field_empty('D', 24)) return tvd(24);
  Amount p = entered_sum({76, 78, 79, 80});
  p = tvd(83) + amt(594) + p;
  if (amt(37) > Amount()) p += amt(37);
  if (amt(38) > Amount()) p += amt(38);
  return p;
}

}  // namespace

void SVORN06() {
  for (int cell : {650, 950, 617, 14, 17}) amt(cell) = Amount();
  clear_amounts(953, 959);

  const Amount g = entered_or(23, tvd(3));
  amt(953) = g;
  const Amount p = passive_income();
  amt(954) = p;
  const Amount q = rate_product(g, 2500);
  amt(955) = q;

  if (p > q) {
    const Amount e = p - q;
    amt(956) = e;
    const Amount n = p - tvd(25);
    amt(957) = n;
    // The excess ratio is held as an amount: four decimals (1 of 3 is 0.3333).
    Amount r;
    if (!p.is_zero()) {
      r = Amount::from_double(e.to_double() / p.to_double());
      amt(958) = r * Amount(100);
    }
    const Amount x = round_whole(n * r);
    amt(950) = x;
    const Amount m = POSMIN(x, tvd(26));
    amt(959) = m;
    amt(14) = rate_product(m, 3500);
  }

  amt(15) = amt(96) + amt(101);
  if (!field_empty('D', 27)) {
    amt(617) = tvd(27);
  } else if (tva_yes(93)) {
    amt(617) = amt(432);
  }
  amt(16) = amt(14) + amt(15) + amt(617) + tvd(442) + tvd(443);

  amt(17) = tvd(28) + tvd(29) + tvd(30) + tvd(31);
  amt(650) = amt(17);
  amt(17) += tvd(444);
}

}  // namespace ts
