// Gross receipts of a first pass: the sum of five entered amounts into `total_cell`, and that sum
// less the entered amount that follows them into AMOUNTS(2).
#pragma once

namespace ts {

void compute_gross_receipts(int total_cell, int first_field);

}  // namespace ts
