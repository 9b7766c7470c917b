/*
 * Gathers the return's tax, regular tax less credits plus additions, into AMOUNTS(65) and copies
 * it to AMOUNTS(21) for CVORN11.
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"

namespace ts {

void CVORN10() {
  // The range starts above 57 and 58, which CVORN08 filled and the credit total below still needs.
  clear_amounts(59, 65);
  amt(59) = amt(772);
  amt(60) = amt(57) + amt(58) + amt(59) + tvd(72) + tvd(73) + amt(737);
  amt(61) = amt(55) - amt(60);
  amt(62) = tvd(77) + amt(532);
  amt(63) = amt(556);
  amt(64) = amt(557);
  amt(65) = entered_or(78, amt(61) + amt(62) + amt(63) + amt(64) + tvd(76));
  amt(21) = amt(65);
  amt(794) = entered_or(89, amt(400));
}

}  // namespace ts
