/*
 * Limits the entered credits to the room between the regular tax after other credits and
 * AMOUNTS(461), and keeps the unused rest in AMOUNTS(773).
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"

namespace ts {

void CVORN09() {
  clear_amounts(769, 773);
  amt(769) = tvd(425) + tvd(426) + tvd(427);
  amt(770) = amt(55) - tvd(72) - tvd(73) - amt(57) - amt(58);
  amt(771) = POSDIFF(amt(770), amt(461));
  amt(772) = entered_or(428, POSMIN(amt(769), amt(771)));
  amt(773) = amt(769) - amt(772);
}

}  // namespace ts
