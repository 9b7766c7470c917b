#include "calc/form1120s/form1120s.h"
#include "calc/shared/return_cells.h"

namespace ts {

void SVORN08() {
  clear_amounts(71, 78);
  clear_amounts(653, 655);

  amt(654) = tvd(165);
  amt(656) = tvd(175);
  amt(653) = entered_sum({185, 186, 187});
  // The year's income goes to the additions, a loss to the reductions.
  const Amount income = amt(13);
  if (income > Amount()) amt(71) = income;
  if (income < Amount()) amt(72) = -income;

  amt(73) = tvd(185) + amt(71) - tvd(190) - amt(72) + tvd(188);
  amt(74) = entered_sum({186, 189}, {191});
  amt(75) = tvd(187);
  amt(76) = amt(73) - tvd(192);
  amt(77) = amt(74) - tvd(193);
  amt(78) = amt(75) - tvd(194);
  amt(655) = amt(76) + amt(77) + amt(78);
}

}  // namespace ts
