/*
 * Clears its cells, stores the gains list, then totals each side; the list must come first because
 * it supplies cells 104 and 105.
 */
#include "calc/form1120s/form1120s.h"

#include "calc/first_pass/first_pass.h"
#include "calc/shared/return_cells.h"

namespace ts {

void SVORN09() {
  clear_amounts(84, 87);
  clear_amounts(102, 105);
  clear_amounts(700, 701);

  store_capital_gain_list({700, 701, 104, 105});

  amt(84) = amt(557);
  amt(85) = amt(104) + amt(84) + tvd(197);
  amt(102) = amt(85) - tvd(198);

  amt(86) = amt(558);
  amt(87) = amt(105) + amt(86) + tvd(199);
  amt(103) = amt(87) - tvd(200);
}

}  // namespace ts
