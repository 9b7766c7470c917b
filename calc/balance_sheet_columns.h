// One column set of a first-pass balance sheet: four net amounts (an entered amount less the
// entered amount after it), the asset total and the total of the other side, written to six
// consecutive amount cells.
#pragma once

#include <array>
#include <span>

namespace ts {

struct BalanceColumn {
  int first_cell;                     // the four nets, then the asset total, then the other side
  std::array<int, 4> net_fields;      // net k is TVD(f) - TVD(f + 1)
  std::span<const int> asset_fields;  // added to the asset total after the four nets
  int other_first;                    // the other side: TVD(other_first) to TVD(other_last),
  int other_last;
  int other_less;  // less TVD(other_less); 0 when nothing is taken off
};

void compute_balance_column(const BalanceColumn& column);

// The asset total of the second set when it is not 0, else the first set's, into `cell`.
void choose_asset_total(int cell, int first_total, int second_total);

}  // namespace ts
