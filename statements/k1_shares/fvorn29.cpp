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
  auto cell = [&s](int n) -> Amount& { return s.AMOUNTS(n); };
  for (int n = 835; n <= 884; ++n) cell(n) = Amount{};
  const bool final_year = is_yes(s.TVA(5));
  const bool capital_to_beneficiaries = is_yes(s.TVA(134));
  const bool grantor = std::string_view(s.TVA(1)) == "G";

  cell(866) = cell(4);
  cell(867) = cell(5);
  if (capital_to_beneficiaries || final_year || grantor) {
    if (cell(205) > Amount{} || final_year || grantor) cell(868) = cell(205);
    if (cell(212) > Amount{} || final_year || grantor) cell(869) = cell(212);
  }

  cell(870) =
      cell(2264) - abs_of(cell(768)) + cell(770) + cell(776) - abs_of(cell(773)) + cell(774);
  cell(2263) = cell(763) - cell(764) - cell(2264) - cell(776);
  cell(871) = cell(2263) - abs_of(cell(766)) + cell(767) - abs_of(cell(771)) + cell(772);
  cell(870) = cell(870) - cell(2157) + cell(6);
  cell(871) += cell(2157);
  cell(870) = cell(870) - cell(2158) + cell(9);
  cell(871) += cell(2158);
  cell(870) = cell(870) + cell(272) + cell(10) + cell(11);
  cell(871) = cell(871) + cell(3606) + cell(3607) + cell(3608) + cell(3609);
  for (int n : {870, 871})
    if (cell(n) < Amount{}) cell(n) = Amount{};

  const bool both_yes = capital_to_beneficiaries && is_yes(s.TVA(299));
  Amount base = cell(866) + cell(867) + cell(870) + cell(871);
  if (both_yes && cell(7) > Amount{}) base += cell(7);
  Deduction w{cell(20), cell(866) + cell(867) + cell(868) + cell(869) + cell(775)};

  if (cell(57) > Amount{} && base > Amount{}) {
    cell(876) = ratio_of(cell(870).to_double(), base.to_double());
    cell(877) = ratio_of(cell(871).to_double(), base.to_double());
    cell(878) = ratio_of(w.g.to_double(), base.to_double());
  }

  // "Otherwise" belongs to the test of the code: a code above 1 takes the class ratios over G
  // (0 when G is not above 0), any other code over B. A blank code therefore lowers cells 866
  // and 867 by their ratios of B in the ratio rule below.
  const std::string_view code = s.TVA(135);
  const Amount divisor = std::llround(VAL(code)) > 1 ? w.g : base;
  if (divisor > Amount{}) {
    const int numerators[] = {866, 867, 868, 869, 775};
    for (int i = 0; i < 5; ++i)
      cell(879 + i) = ratio_of(cell(numerators[i]).to_double(), divisor.to_double());
  }

  static constexpr std::string_view kOrders[] = {"ABC", "ACB", "BAC", "BCA", "CBA", "CAB"};
  if (code >= "1" && code <= "6") {
    for (char group : kOrders[code.front() - '1']) {
      if (group == 'A') take_off_group_a(s, w);
      if (group == 'B') take_off_class(s, w, 870);
      if (group == 'C') take_off_class(s, w, 871);
    }
  } else if (final_year && cell(21) < Amount{} && cell(7) < Amount{}) {
    if (abs_of(cell(7)) > abs_of(cell(21)))
      for (int n : {866, 867, 870, 871}) cell(n) = POSDIFF(cell(n), w.d);
  } else {
    lower_by_ratio(s, 866, 879, w.d);
    lower_by_ratio(s, 867, 880, w.d);
    if (both_yes) {
      lower_by_ratio(s, 868, 881, w.d);
      lower_by_ratio(s, 869, 882, w.d);
    }
    lower_by_ratio(s, 870, 876, w.d);
    lower_by_ratio(s, 871, 877, w.d);
  }

  cell(872) = cell(108);
  if (final_year) {
    cell(873) = cell(233);
    cell(874) = cell(238);
  }
  cell(875) = cell(52);

  for (int k = 0; k <= 4; ++k) {
    const std::string_view entered = s.TVD(716 + k);
    if (is_filled(entered)) {
      cell(835 + k) = val_amount(entered);
      continue;
    }
    cell(835 + k) = cell(866 + k);
    if (!cell(873).is_zero()) cell(837) = cell(868) = Amount{};
    if (!cell(874).is_zero()) cell(838) = cell(869) = Amount{};
  }
  for (int k = 0; k <= 2; ++k) cell(840 + k) = typed_number(s.TVD(721 + k));
  cell(843) = VALORDEF(s.TVD(724), cell(871));
  for (int k = 0; k <= 2; ++k) cell(844 + k) = typed_number(s.TVD(725 + k));
  cell(847) = VALORDEF(s.TVD(728), cell(872));
  cell(848) = cell(835) + cell(836) + cell(837) + cell(838) + cell(839) + cell(843);
  cell(849) = cell(847) - cell(848);
  for (int k = 0; k <= 6; ++k) cell(850 + k) = typed_number(s.TVD(729 + k));
  cell(857) = VALORDEF(s.TVD(736), cell(873));
  cell(858) = VALORDEF(s.TVD(737), cell(874));
  for (int k = 0; k <= 2; ++k) cell(859 + k) = typed_number(s.TVD(738 + k));
  cell(863) = VALORDEF(s.TVD(741), cell(875));
  cell(864) = typed_number(s.TVD(742));
  cell(884) = cell(848) + cell(863);
}

}  // namespace ts
