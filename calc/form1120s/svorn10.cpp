/*
 * Sets payments and credits against tax plus penalty; cells 16 and 17 must already be computed.
 */
#include "calc/form1120s/form1120s.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"

namespace ts {

void SVORN10() {
  for (int cell : {20, 22, 23, 24}) amt(cell) = Amount();

  amt(18) = VALORDEF(field('D', 32), amt(592));
  amt(19) = amt(383);
  amt(20) = amt(17) + amt(18) + amt(19) + tvd(402);
  amt(21) = amt(1327);
  // When both sides are equal, the second branch stores an overpayment of 0.
  if (amt(16) + amt(21) > amt(20)) {
    amt(22) = amt(16) - amt(20) + amt(21);
  } else {
    amt(23) = amt(20) - amt(21) - amt(16);
    amt(24) = POSDIFF(amt(23), tvd(33));
  }
}

}  // namespace ts
