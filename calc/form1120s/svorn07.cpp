#include "calc/form1120s/form1120s.h"
#include "calc/shared/return_cells.h"

namespace ts {

void SVORN07() {
  clear_amounts(63, 70);
  clear_amounts(651, 652);

  // The smaller half of the entered amount: 101 gives 50, -101 gives -51.
  amt(651) = tvd(89) - tvd_half_rounded(89);
  amt(652) = amt(670);
  amt(64) = entered_or(179, amt(651));
  amt(65) = amt(64) + entered_sum({178, 180});
  amt(67) = entered_sum({181, 115});
  amt(68) = entered_or(183, amt(670));
  amt(69) = tvd(182) + amt(68) + tvd(184);
  amt(70) = amt(67) + amt(69);
  // The net income per books is what remains, not an entry.
  amt(63) = amt(44) - tvd(177) - amt(65) + amt(70);
  amt(66) = amt(63) + amt(65) + tvd(177);
}

}  // namespace ts
