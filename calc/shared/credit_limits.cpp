/*
 * Rounds rate products and caps a credit by the tax, leaving each step of the cap in consecutive
 * amount cells.
 */
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"

namespace ts {

Amount rate_product(Amount x, std::int64_t rate) {
  return round_whole(x * Amount::from_raw(rate));
}

Amount credits_against_tax(Amount further) {
  return tvd(72) + tvd(73) + tvd(74) + tvd(75) + further;
}

void limit_by_tax(int cell, Amount net_tax, Amount tentative_minimum_tax, Amount credit) {
  amt(cell) = net_tax + amt(556);
  const Amount threshold(25000);
  // The rate 2500 is 0.25: a net tax of 65000 gives 40000 x 0.25 = 10000.
  amt(cell + 1) = net_tax > threshold ? rate_product(net_tax - threshold, 2500) : Amount();
  amt(cell + 2) = POSDIFF(amt(cell), MAXOF(tentative_minimum_tax, amt(cell + 1)));
  amt(cell + 3) = POSMIN(credit, amt(cell + 2));
}

}  // namespace ts
