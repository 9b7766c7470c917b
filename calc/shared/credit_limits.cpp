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

TaxLimit tax_limit(Amount net_tax, Amount tentative_minimum_tax) {
  TaxLimit t;
  t.with_minimum_tax = net_tax + amt(556);
  const Amount threshold(25000);
  if (net_tax > threshold) t.quarter = rate_product(net_tax - threshold, 2500);
  t.limit = POSDIFF(t.with_minimum_tax, MAXOF(tentative_minimum_tax, t.quarter));
  return t;
}

}  // namespace ts
