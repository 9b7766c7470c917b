/*
 * Builds the beginning and ending balance-sheet totals from entered amounts: netted pairs first,
 * then the two asset totals, then the opposite side of each column. When TVA(54) is yes it also
 * stores regrouped subtotals of the same fields. The last step chooses one asset total for the
 * year.
 */
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"

namespace ts {

void CVORN03() {
  clear_amounts(70, 83);
  const bool combined = tva_yes(54);

  amt(70) = entered_difference(91, 92);
  amt(71) = entered_difference(100, 101);
  amt(72) = entered_difference(102, 103);
  amt(73) = entered_difference(105, 106);
  // The ranges and single fields here are those outside the netted pairs, so each pair enters the
  // total once, through its net.
  amt(74) = tvd_sum(93, 99) + tvd(90) + tvd(104) + tvd(107) + amt(70) + amt(71) + amt(72) + amt(73);

  amt(77) = entered_difference(109, 110);
  amt(78) = entered_difference(118, 119);
  amt(79) = entered_difference(120, 121);
  amt(80) = entered_difference(123, 124);
  amt(81) =
      tvd_sum(111, 117) + tvd(108) + tvd(122) + tvd(125) + amt(77) + amt(78) + amt(79) + amt(80);

  if (combined) {
    // The first field of each pair goes into 164 and the second into 165, keeping apart what cells
    // 71 to 73 net.
    amt(164) = entered_sum({100, 102, 105});
    amt(165) = entered_sum({101, 103, 106});
    amt(166) = entered_sum({99, 107});
    amt(169) = entered_sum({118, 120, 123});
    amt(170) = entered_sum({119, 121, 124});
    amt(171) = entered_sum({117, 125});
  }

  amt(75) = entered_sum({132, 133});
  // Cell 75 supplies fields 132 and 133, which the two ranges leave out; fields 144 and 145 reach
  // cell 83 through cell 82 in the same way.
  amt(76) = tvd_sum(126, 131) + tvd_sum(134, 136) - tvd(137) + amt(75);
  amt(82) = entered_sum({144, 145});
  amt(83) = tvd_sum(138, 143) + tvd_sum(146, 148) - tvd(149) + amt(82);

  if (combined) {
    amt(167) = entered_sum({127, 130});
    amt(168) = entered_sum({135, 136});
    amt(172) = entered_sum({139, 142});
    amt(173) = entered_sum({148, 149});
  }

  // Only the beginning column filled in: the beginning total stands for the year's assets.
  amt(84) = amt(81).is_zero() ? amt(74) : amt(81);
}

}  // namespace ts
