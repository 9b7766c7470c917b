/*
 * Fills the total first, since the net cell is derived from it; total_cell must not be 2, or the
 * net overwrites the total.
 */
#include "calc/gross_receipts.h"

#include "calc/entered_amounts.h"
#include "common/state_block.h"

namespace ts {

void compute_gross_receipts(int total_cell, int first_field) {
  Array1<Amount>& amounts = state().AMOUNTS;
  amounts(total_cell) = Amount();
  amounts(2) = Amount();
  amounts(total_cell) = entered_sum(first_field, first_field + 4);
  amounts(2) = amounts(total_cell) - entered_amount(first_field + 5);
}

}  // namespace ts
