#include "calc/form1120/form1120.h"

#include "calc/shared/return_cells.h"

namespace ts {

void CVORN04() {
  amt(49) = Amount();
  amt(50) = Amount();
  amt(852) = Amount();
  // Every second field from 62 to 70; the fields between are not part of the block.
  for (int k = 62; k <= 70; k += 2) amt(49) += tvd(k);
  amt(852) = amt(49);
  amt(50) = amt(49) - tvd(71);
}

}  // namespace ts
