// FVORN29: the estate's or trust's totals of the Schedule K-1 (Form 1041) lines.
#include <cmath>
#include <string_view>

#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_shares/k1_shares.h"

namespace ts {

namespace {

// The terms wrapped in this are subtracted whichever sign they were entered with: 50 and -50 in
// cell 768 both lower cell 870 by 50.
Amount abs_of(Amount a) {
  return a < Amount{} ? -a : a;
}

// The working values of the deduction: D still to take off, and the group total G.
struct Deduction {
  Amount d;
  Amount g;
};

// Group A: the interest, dividend and capital-gain classes with cell 775.
void take_off_group_a(StateBlock& s, Deduction& w) {
  // A D above G wipes out the whole group and leaves the rest for the next group in the order: D
  // 500 against G 400 clears the five cells and carries 100 on. A D equal to G goes by the ratios
  // below.
  if (w.d > w.g) {
    w.d -= w.g;
    for (int cell : {866, 867, 868, 869, 775}) s.AMOUNTS(cell) = Amount{};
    w.g = Amount{};
    return;
  }
  s.AMOUNTS(866) -= round_whole(s.AMOUNTS(879) * w.d);
  s.AMOUNTS(867) -= round_whole(s.AMOUNTS(880) * w.d);
  s.AMOUNTS(775) -= round_whole(s.AMOUNTS(883) * w.d);
  w.d = Amount{};
}

// Group B (cell 870) or C (cell 871): one other-income class.
void take_off_class(StateBlock& s, Deduction& w, int cell) {
  Amount& value = s.AMOUNTS(cell);
  // Cells 870 and 871 are raised to at least 0 before any deduction, so D cannot grow here. With D
  // 500 and a class of 300, the class becomes 0 and 200 is left for the next group.
  if (value >= w.d) {
    value -= w.d;
    w.d = Amount{};
  } else {
    w.d -= value;
    value = Amount{};
  }
}

// A class lowered by its ratio's part of D, not below 0.
void lower_by_ratio(StateBlock& s, int cell, int ratio_cell, Amount d) {
  s.AMOUNTS(cell) = POSDIFF(s.AMOUNTS(cell), round_whole(s.AMOUNTS(ratio_cell) * d));
}

}  // namespace

void FVORN29() {
  StateBlock& s = state();
  // Cells filled only under a condition below (868, 869, 873, 874 and the ratios) depend on this
  // clearing for their 0. It also wipes the line totals of an earlier run, so K1LINES shares its
  // first lines before it calls this.
  for (int n = 835; n <= 884; ++n) amount_cell(n) = Amount{};
  const bool final_year = is_yes(s.TVA(5));
  const bool capital_to_beneficiaries = is_yes(s.TVA(134));
  const bool grantor = std::string_view(s.TVA(1)) == "G";

  amount_cell(866) = amount_cell(4);
  amount_cell(867) = amount_cell(5);
  if (capital_to_beneficiaries || final_year || grantor) {
    // With only TVA(134) "Y" a negative cell 205 stays out and cell 868 remains 0; in a final year
    // or for code "G" the negative amount goes in too. Cell 212 follows the same rule.
    if (amount_cell(205) > Amount{} || final_year || grantor) amount_cell(868) = amount_cell(205);
    if (amount_cell(212) > Amount{} || final_year || grantor) amount_cell(869) = amount_cell(212);
  }

  amount_cell(870) = amount_cell(2264) - abs_of(amount_cell(768)) + amount_cell(770) +
                     amount_cell(776) - abs_of(amount_cell(773)) + amount_cell(774);
  // Cells 2264 and 776 are already in cell 870, so they are taken out here and do not count again
  // in cell 871. Cell 2263 lies outside the range cleared above but is rebuilt in full on each
  // run.
  amount_cell(2263) = amount_cell(763) - amount_cell(764) - amount_cell(2264) - amount_cell(776);
  amount_cell(871) = amount_cell(2263) - abs_of(amount_cell(766)) + amount_cell(767) -
                     abs_of(amount_cell(771)) + amount_cell(772);
  // Cells 2157 and 2158 move from class 870 to class 871, leaving the sum of the two unchanged,
  // while cells 6 and 9 are added to 870 alone. The moves must come before negative classes are
  // set to 0.
  amount_cell(870) = amount_cell(870) - amount_cell(2157) + amount_cell(6);
  amount_cell(871) += amount_cell(2157);
  amount_cell(870) = amount_cell(870) - amount_cell(2158) + amount_cell(9);
  amount_cell(871) += amount_cell(2158);
  amount_cell(870) = amount_cell(870) + amount_cell(272) + amount_cell(10) + amount_cell(11);
  amount_cell(871) = amount_cell(871) + amount_cell(3606) + amount_cell(3607) + amount_cell(3608) +
                     amount_cell(3609);
  for (int n : {870, 871})
    if (amount_cell(n) < Amount{}) amount_cell(n) = Amount{};

  const bool both_yes = capital_to_beneficiaries && is_yes(s.TVA(299));
  // Base and G are both fixed before the deduction, so the ratios describe the undiminished
  // classes. Cells 868, 869 and 775 count in G but not in the base.
  Amount base = amount_cell(866) + amount_cell(867) + amount_cell(870) + amount_cell(871);
  if (both_yes && amount_cell(7) > Amount{}) base += amount_cell(7);
  Deduction w{amount_cell(20), amount_cell(866) + amount_cell(867) + amount_cell(868) +
                                   amount_cell(869) + amount_cell(775)};

  // Unless cell 57 and the base are both above 0, the ratios stay 0 and the ratio rule takes
  // nothing off cells 870 and 871. Otherwise 200 in cell 870 over a base of 800 gives 0.25, and a
  // D of 100 lowers that class by 25.
  if (amount_cell(57) > Amount{} && base > Amount{}) {
    amount_cell(876) = ratio_of(amount_cell(870).to_double(), base.to_double());
    amount_cell(877) = ratio_of(amount_cell(871).to_double(), base.to_double());
    amount_cell(878) = ratio_of(w.g.to_double(), base.to_double());
  }

  // "Otherwise" belongs to the test of the code: a code above 1 takes the class ratios over G
  // (0 when G is not above 0), any other code over B. A blank code therefore lowers cells 866
  // and 867 by their ratios of B in the ratio rule below.
  const std::string_view code = s.TVA(135);
  const Amount divisor = std::llround(VAL(code)) > 1 ? w.g : base;
  if (divisor > Amount{}) {
    // The order ties each class to its ratio cell, 879 for 866 up to 883 for 775; the deduction
    // helpers read the ratios by those numbers.
    const int numerators[] = {866, 867, 868, 869, 775};
    for (int i = 0; i < 5; ++i)
      amount_cell(879 + i) = ratio_of(amount_cell(numerators[i]).to_double(), divisor.to_double());
  }

  static constexpr std::string_view kOrders[] = {"ABC", "ACB", "BAC", "BCA", "CBA", "CAB"};
  // The text comparison keeps the first character within "1" to "6", so the index stays within the
  // table, and a blank code goes on to the other rules. Code "5" is "CBA": D 350 against 871 of
  // 100 and 870 of 300 clears 871, leaves 50 in 870 and brings D 0 to group A.
  if (code >= "1" && code <= "6") {
    for (char group : kOrders[code.front() - '1']) {
      if (group == 'A') take_off_group_a(s, w);
      if (group == 'B') take_off_class(s, w, 870);
      if (group == 'C') take_off_class(s, w, 871);
    }
  } else if (final_year && amount_cell(21) < Amount{} && amount_cell(7) < Amount{}) {
    if (abs_of(amount_cell(7)) > abs_of(amount_cell(21)))
      for (int n : {866, 867, 870, 871}) amount_cell(n) = POSDIFF(amount_cell(n), w.d);
  } else {
    // Each class is lowered from the same full D and rounded on its own, so the parts need not add
    // up to D exactly.
    lower_by_ratio(s, 866, 879, w.d);
    lower_by_ratio(s, 867, 880, w.d);
    if (both_yes) {
      lower_by_ratio(s, 868, 881, w.d);
      lower_by_ratio(s, 869, 882, w.d);
    }
    lower_by_ratio(s, 870, 876, w.d);
    lower_by_ratio(s, 871, 877, w.d);
  }

  amount_cell(872) = amount_cell(108);
  if (final_year) {
    amount_cell(873) = amount_cell(233);
    amount_cell(874) = amount_cell(238);
  }
  amount_cell(875) = amount_cell(52);

  for (int k = 0; k <= 4; ++k) {
    const std::string_view entered = s.TVD(716 + k);
    if (is_filled(entered)) {
      amount_cell(835 + k) = val_amount(entered);
      continue;
    }
    amount_cell(835 + k) = amount_cell(866 + k);
    // Cells 873 and 874 must be set before this loop. The test follows the copy, so a class just
    // copied into cell 837 or 838 does not outlast a nonzero 873 or 874.
    if (!amount_cell(873).is_zero()) amount_cell(837) = amount_cell(868) = Amount{};
    if (!amount_cell(874).is_zero()) amount_cell(838) = amount_cell(869) = Amount{};
  }
  for (int k = 0; k <= 2; ++k) amount_cell(840 + k) = typed_number(s.TVD(721 + k));
  amount_cell(843) = VALORDEF(s.TVD(724), amount_cell(871));
  for (int k = 0; k <= 2; ++k) amount_cell(844 + k) = typed_number(s.TVD(725 + k));
  amount_cell(847) = VALORDEF(s.TVD(728), amount_cell(872));
  amount_cell(848) = amount_cell(835) + amount_cell(836) + amount_cell(837) + amount_cell(838) +
                     amount_cell(839) + amount_cell(843);
  amount_cell(849) = amount_cell(847) - amount_cell(848);
  for (int k = 0; k <= 6; ++k) amount_cell(850 + k) = typed_number(s.TVD(729 + k));
  amount_cell(857) = VALORDEF(s.TVD(736), amount_cell(873));
  amount_cell(858) = VALORDEF(s.TVD(737), amount_cell(874));
  for (int k = 0; k <= 2; ++k) amount_cell(859 + k) = typed_number(s.TVD(738 + k));
  amount_cell(863) = VALORDEF(s.TVD(741), amount_cell(875));
  amount_cell(864) = typed_number(s.TVD(742));
  amount_cell(884) = amount_cell(848) + amount_cell(863);
}

}  // namespace ts
