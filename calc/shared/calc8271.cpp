/*
 * Counts the non-blank fields among thirty consecutive type H values into one amount cell, both
 * picked by return type.
 */
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"

namespace ts {

void CALC8271() {
  const std::string& rettype = state().RETTYPE;
  int first = 0;
  int cell = 0;
  if (rettype.starts_with('S')) {
    first = 107;
    cell = 616;
  } else if (rettype.starts_with('P')) {
    first = 100;
    cell = 547;
  } else {
    return;
  }
  // Zeroed first, so a repeated run does not add to the old count.
  amt(cell) = Amount();
  for (int k = first; k < first + 30; ++k)
    if (!field_empty('H', k)) amt(cell) += Amount(1);
}

}  // namespace ts
