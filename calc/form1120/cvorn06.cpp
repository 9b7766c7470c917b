#include "calc/form1120/form1120.h"

#include "calc/list_maintenance/list_maintenance.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "platform/number_text.h"

namespace ts {

namespace {

Amount abs_amount(Amount a) {
  return a < Amount() ? -a : a;
}

// Adds or replaces an automatic list entry and copies the list's new total into the deduction
// field it stands behind, marking that field as carried from a list.
void automatic_entry(int list, std::string_view description, Amount amount, int total_field,
                     int mark_field) {
  const Amount total = put_list_entry(list, description, amount);
  set_field('D', total_field, decimal_text(total));
  set_field('A', mark_field, "Y");
}

// Special deductions, AMOUNTS(18), with the dividends-received deduction AMOUNTS(45) limited to
// 80 and 70 percent of taxable income before them.
void special_deductions() {
  Amount s, p;
  for (int n = 37; n <= 44; ++n) s += amt(n);
  for (int n : {38, 39, 41, 43, 44}) p += amt(n);
  const Amount x = amt(46) + amt(47) + amt(48);
  const Amount v60 = tvd(60);

  amt(45) = Amount();
  const auto finish = [&] {
    amt(53) = amt(45) + amt(46) + amt(47) + amt(48) + v60;
    amt(18) = amt(53);
  };
  // Without the limitation the whole total is the deduction and AMOUNTS(53) stays 0.
  const auto unlimited = [&] {
    amt(45) = s + x + v60;
    amt(18) = amt(45);
  };

  if (!field_empty('D', 51)) {
    amt(45) = tvd(51);
    return finish();
  }
  clear_amounts(882, 893);
  if (amt(52).is_zero()) return finish();
  if (amt(17) <= Amount()) return unlimited();

  amt(882) = amt(17);
  amt(883) = x;
  amt(884) = amt(882) - amt(883);
  amt(885) = percent_of(amt(884), 80);
  amt(886) = p;
  amt(887) = amt(886) < amt(885) ? amt(886) : amt(885);
  const bool limited = !(amt(884) < s + v60);
  if (!limited) {
    amt(885) = Amount();
    amt(887) = amt(886);
  }
  if (amt(886) > amt(885) && limited) {
    amt(45) = amt(887);
    return finish();
  }

  amt(888) = tvd(44) + tvd(45) + tvd(47) + tvd(49) + tvd(50);
  amt(889) = POSDIFF(amt(884), amt(888));
  amt(890) = percent_of(amt(889), 70);
  amt(891) = POSDIFF(s, amt(886));
  amt(892) = POSMIN(amt(890), amt(891));
  if (!limited) {
    amt(890) = Amount();
    amt(892) = amt(891);
  }
  if (amt(884) < Amount()) return unlimited();

  amt(893) = amt(887) + amt(892);
  amt(45) = amt(893);
  finish();
}

}  // namespace

void CVORN06() {
  amt(1) = Amount();
  clear_amounts(3, 20);
  amt(53) = Amount();
  amt(162) = Amount();

  // Gross receipts less returns, formed on the two entered numbers.
  amt(1) = Amount::from_double(VAL(field('D', 3)) - VAL(field('D', 4)));
  amt(3) = amt(1) - amt(2);
  amt(4) = amt(52);
  amt(5) = amt(114);
  amt(6) = amt(642);
  amt(7) = amt(3) + amt(4) + amt(5) + amt(6) + tvd_sum(5, 8);

  amt(8) = VALORDEF(field('D', 9), amt(50));
  amt(10) = POSDIFF(tvd(10), percent_of(tvd(360), 40));

  if (!field_empty('D', 15)) automatic_entry(2, "State income taxes", tvd(15), 14, 8);
  amt(11) = tvd(14);

  if (tva_yes(136)) {
    amt(13) = amt(914) + amt(806);
    set_field('D', 176, decimal_text(amt(13)));
  } else {
    set_field('D', 176, "0");
  }
  amt(14) = POSDIFF(amt(13), tvd(20));

  if (!field_empty('D', 25)) {
    automatic_entry(3, "Meals & entertainment expenses", percent_of(tvd(25), 50), 26, 9);
  }
  amt(15) = tvd(26);
  if (tva_yes(54)) amt(162) = amt(15) + tvd_sum(21, 24);

  amt(16) = amt(8) + amt(10) + amt(11) + amt(14) + amt(15) + tvd(11) + tvd(12) + tvd(13) + tvd(16) +
            tvd_sum(21, 24);
  amt(17) = amt(7) - amt(16);

  amt(400) = field_empty('D', 27) ? amt(401) : tvd(27);

  // Charitable contributions, limited to 10 percent of income before them.
  amt(910) = amt(17) - abs_amount(amt(400));
  amt(911) = field_empty('D', 19) ? percent_of(amt(910), 10) : tvd(19);
  if (!(amt(911) < Amount())) {
    amt(402) = field_empty('D', 18) ? amt(334) : tvd(18);
    amt(12) = tvd(17) + amt(402);
    if (amt(12) > amt(911)) amt(12) = amt(911);
    if (amt(12) < Amount()) amt(12) = Amount();
  }
  amt(16) += amt(12);
  amt(17) = amt(7) - amt(16);

  special_deductions();
  amt(19) = abs_amount(amt(400)) + amt(18);
  amt(20) = amt(17) - amt(19);
}

}  // namespace ts
