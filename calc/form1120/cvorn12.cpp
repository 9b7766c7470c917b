#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"

namespace ts {

void CVORN12() {
  clear_amounts(85, 94);
  for (int cell : {98, 99, 100, 853}) amt(cell) = Amount();

  amt(853) = amt(21);
  amt(86) = VALORDEF(field('D', 150), amt(853));

  amt(854) = Amount();  // unless the figures below give one
  if (amt(114).is_zero()) {
    Amount s = amt(109) + amt(105);
    if (s < Amount()) s = -s;
    if (s > tvd(169)) amt(854) = s - tvd(169);
  }
  amt(87) = entered_or(151, amt(854));

  amt(855) = Amount();
  const Amount contributions = tvd(17);
  if (amt(911) > Amount()) {
    if (amt(911) < contributions) amt(855) = contributions - amt(911);
  } else {
    amt(855) = contributions;
  }
  amt(88) = entered_or(154, amt(855));

  // Half of the meals, rounded to whole units (halves up).
  amt(856) = tvd_half_rounded(25);
  amt(89) = entered_or(155, amt(856));
  amt(98) = tvd(153) + amt(88) + amt(89) + tvd(156) + tvd(157);

  amt(857) = POSDIFF(amt(12), contributions);
  amt(91) = entered_or(160, amt(857));
  amt(100) = tvd(178) + tvd(158);
  amt(99) = VALORDEF(field('D', 161), amt(806));
  amt(92) = tvd(159) + amt(91) + amt(99) + tvd(162);
  amt(93) = amt(100) + amt(92);
  amt(94) = amt(17);
  amt(90) = amt(93) + amt(94);
  // The net income per books is what remains, not an entry.
  amt(85) = amt(90) - amt(98) - tvd(152) - amt(87) - amt(86);
}

}  // namespace ts
