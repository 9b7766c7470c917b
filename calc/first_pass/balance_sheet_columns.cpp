/*
 * Computes one balance sheet column from typed entries: each net amount is a field less the field
 * after it, a total goes to cell +4 and another sum to +5, so net_fields may have four entries at
 * most.
 */
#include "calc/first_pass/first_pass.h"

#include "calc/shared/return_cells.h"

namespace ts {

void compute_balance_column(const BalanceColumn& column) {
  const int cell = column.first_cell;
  Amount assets;
  for (std::size_t i = 0; i < column.net_fields.size(); ++i) {
    const int field = column.net_fields[i];
    Amount& net = amt(cell + static_cast<int>(i));
    net = entered_difference(field, field + 1);
    assets += net;
  }
  for (const int field : column.asset_fields) assets += tvd(field);
  amt(cell + 4) = assets;

  Amount other = tvd_sum(column.other_first, column.other_last);
  if (column.other_less != 0) other -= tvd(column.other_less);
  amt(cell + 5) = other;
}

void choose_asset_total(int cell, int first_total, int second_total) {
  // An exactly zero second total counts as absent: 500 and 0 give 500.
  amt(cell) = amt(second_total).is_zero() ? amt(first_total) : amt(second_total);
}

}  // namespace ts
