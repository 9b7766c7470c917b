/*
 * Sets payments against the tax and leaves either an amount due in AMOUNTS(28) or an overpayment
 * in AMOUNTS(29).
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"

namespace ts {

void CVORN11() {
  for (int cell : {22, 23, 24, 26, 28, 29, 30, 31}) amt(cell) = Amount();
  amt(22) = tvd_sum(29, 32);
  amt(23) = tvd(28) - tvd(33) + amt(22);
  amt(24) = VALORDEF(field('D', 34), amt(768));
  amt(25) = amt(483);
  amt(26) = amt(23) + amt(24) + tvd(35) + amt(25) + tvd(243);
  amt(27) = amt(1247);
  const Amount due = amt(21) + amt(27);
  // The cell not chosen stays at its cleared zero; equal amounts leave both at zero.
  if (amt(26) < due) {
    amt(28) = due - amt(26);
  } else {
    amt(29) = amt(26) - amt(27) - amt(21);
  }
}

}  // namespace ts
