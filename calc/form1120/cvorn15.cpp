/*
 * Sets this return's figures beside the entered earlier ones and stores the net change of each.
 * Current results are copied first, the corrected totals and balance are derived from the copies,
 * and the differences come last because they read both. CVORN06, CVORN10 and CVORN11 must have
 * run, since their cells are copied.
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"

namespace ts {

void CVORN15() {
  clear_amounts(174, 208);

  // The corrected amounts, from this return.
  amt(174) = amt(7);
  amt(175) = amt(16) + amt(19);
  amt(201) = amt(174) - amt(175);
  amt(176) = amt(21);
  amt(177) = tvd(28);
  amt(178) = amt(22);
  amt(179) = tvd(33);
  amt(202) = POSDIFF(amt(177) + amt(178), amt(179));
  amt(180) = amt(24);
  amt(181) = tvd(35);
  amt(182) = amt(25);
  amt(183) = tvd(243);
  amt(184) = amt(28);
  amt(185) = amt(29);

  amt(203) = tvd(546);
  amt(205) = tvd(547);
  // TVD(33) is already taken off within 202, so 179 is not subtracted again.
  amt(204) = amt(180) + amt(181) + amt(182) + amt(183) + amt(202) + amt(203);
  amt(206) = amt(204) - amt(205);
  // Only one of 207 and 208 is set. With 206 at 900 and the tax in 176 at 700, 208 becomes 200 and
  // 207 stays zero.
  if (amt(206) > amt(176)) {
    amt(208) = amt(206) - amt(176);
  } else {
    amt(207) = amt(176) - amt(206);
  }

  // As first reported, and the net change.
  amt(187) = entered_difference(536, 537);
  amt(188) = entered_sum({539, 540}, {541});
  amt(189) = amt(174) - tvd(536);
  amt(190) = amt(175) - tvd(537);
  amt(191) = amt(201) - amt(187);
  amt(192) = amt(176) - tvd(538);
  amt(193) = amt(177) - tvd(539);
  amt(194) = amt(178) - tvd(540);
  amt(195) = amt(179) - tvd(541);
  amt(196) = amt(202) - amt(188);
  amt(197) = amt(180) - tvd(542);
  amt(198) = amt(181) - tvd(543);
  amt(199) = amt(182) - tvd(544);
  amt(200) = amt(183) - tvd(545);
}

}  // namespace ts
