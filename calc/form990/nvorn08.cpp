/*
 * Works out the taxable amount in two rounds, because the contributions limit is a share of the
 * income before contributions: the first round leaves AMOUNTS(181) at zero, the second repeats the
 * same subtraction with the limited contributions included.
 */
#include "calc/form990/form990.h"
#include "calc/list_maintenance/list_maintenance.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "platform/number_text.h"

namespace ts {

void NVORN08() {
  clear_amounts(181, 189);

  if (!field_empty('D', 703)) {
    const Amount total = put_list_entry(28, "State Taxes", tvd(703));
    set_field('D', 702, decimal_text(total));
    set_field('A', 120, "Y");
  }
  // Reads the field back, so an amount already in TVD(702) counts when TVD(703) is empty.
  amt(188) = tvd(702);

  if (tva_yes(252)) {
    amt(189) = amt(316) + amt(296);
    set_field('D', 1750, decimal_text(amt(189)));
  } else {
    set_field('D', 1750, "0");
  }
  amt(182) = amt(189) - tvd(707);

  amt(183) =
      tvd_sum(698, 701) + amt(280) + amt(188) + amt(182) + tvd_sum(708, 711) + amt(262) + amt(279);
  amt(184) = amt(180) - amt(183);
  amt(185) = amt(184) - tvd(712);

  if (!field_empty('D', 713)) {
    amt(186) = tvd(713);
  } else if (!(amt(180) < Amount()) && amt(180) < Amount(1000)) {
    amt(186) = amt(180);
  } else {
    amt(186) = Amount(1000);
  }
  amt(187) = amt(185) - amt(186);

  // Contributions, limited to 10 or 50 percent of the income as it stands before them.
  const int rate = field('A', 113).starts_with('1') ? 10 : 50;
  // With income of 20000 before contributions and rate 10 the limit is 2000; an entered TVD(706)
  // replaces it.
  const Amount limit = field_empty('D', 706) ? percent_of(amt(187), rate) : tvd(706);
  if (!(limit < Amount())) {
    amt(181) = entered_sum({704, 705});
    if (amt(181) > limit) amt(181) = limit;
    if (amt(181) < Amount()) amt(181) = Amount();
  }

  amt(183) += amt(181);
  amt(184) = amt(180) - amt(183);
  amt(185) = amt(184) - tvd(712);

  // A loss passes through whole, without the specific deduction; a deduction above the income
  // gives zero, so 600 less 1000 is 0, not -400.
  if (amt(185) < Amount()) {
    amt(186) = Amount();
    amt(187) = amt(185);
  } else if (amt(186) > amt(185)) {
    amt(187) = Amount();
  } else {
    amt(187) = amt(185) - amt(186);
  }
}

}  // namespace ts
