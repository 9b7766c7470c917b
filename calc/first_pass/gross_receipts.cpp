/*
 * Adds five consecutive entered amounts and nets off the sixth, leaving gross and net in two
 * amount cells.
 */
#include "calc/first_pass/first_pass.h"

#include "calc/shared/return_cells.h"

namespace ts {

void compute_gross_receipts(int total_cell, int first_field) {
  amt(total_cell) = Amount();
  amt(2) = Amount();
  amt(total_cell) = tvd_sum(first_field, first_field + 4);
  amt(2) = amt(total_cell) - tvd(first_field + 5);
}

}  // namespace ts
