/*
 * Fills the AMOUNTS cells of one balance sheet column from entered fields and picks between two
 * totals held in the same shared array. choose_asset_total reads its source cells as they stand,
 * so they must be filled first.
 */
#include "calc/balance_sheet_columns.h"

#include "calc/entered_amounts.h"
#include "common/state_block.h"

namespace ts {

void compute_balance_column(const BalanceColumn& column) {
  Array1<Amount>& amounts = state().AMOUNTS;
  const int cell = column.first_cell;
  Amount assets;
  for (std::size_t i = 0; i < column.net_fields.size(); ++i) {
    const int field = column.net_fields[i];
    // The total goes to cell + 4, so at most four net cells fit before it.
    const int net_cell = cell + static_cast<int>(i);
    amounts(net_cell) = entered_difference(field, field + 1);
    assets += amounts(net_cell);
  }
  for (const int field : column.asset_fields) assets += entered_amount(field);
  amounts(cell + 4) = assets;

  Amount other = entered_sum(column.other_first, column.other_last);
  // A field number of 0 means that nothing is subtracted.
  if (column.other_less != 0) other -= entered_amount(column.other_less);
  amounts(cell + 5) = other;
}

void choose_asset_total(int cell, int first_total, int second_total) {
  Array1<Amount>& amounts = state().AMOUNTS;
  amounts(cell) = amounts(second_total).is_zero() ? amounts(first_total) : amounts(second_total);
}

}  // namespace ts
