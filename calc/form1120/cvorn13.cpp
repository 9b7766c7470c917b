/*
 * Carries a balance forward: the opening amount plus AMOUNTS(85) from CVORN12 and an entered
 * addition, less four entered deductions.
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"

namespace ts {

void CVORN13() {
  clear_amounts(95, 97);
  amt(95) = tvd(136) + amt(85) + tvd(163);
  amt(96) = tvd_sum(164, 167);
  amt(97) = amt(95) - amt(96);
}

}  // namespace ts
