/*
 * Builds the short-term and long-term capital-gain totals from the list walk, carried-in cells and
 * entered amounts.
 */
#include "calc/form1065/form1065.h"

#include "calc/first_pass/first_pass.h"
#include "calc/shared/return_cells.h"

namespace ts {

void PVORN02() {
  clear_amounts(80, 85);
  clear_amounts(340, 341);

  // Must precede the side totals, which read cells 84 and 85.
  store_capital_gain_list({340, 341, 84, 85});

  amt(80) = amt(309);
  amt(81) = amt(84) + amt(80) + tvd_sum(161, 162);
  amt(82) = amt(310);
  amt(83) = amt(85) + amt(82) + tvd_sum(163, 165);
}

}  // namespace ts
