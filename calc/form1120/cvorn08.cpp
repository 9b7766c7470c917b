#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"

namespace ts {

void CVORN08() {
  amt(57) = Amount();
  amt(58) = Amount();
  amt(57) = entered_sum({74, 75});
  // One credit only: the general business credit when one was worked out, else the first
  // non-zero of the single credits.
  if (amt(458) > Amount()) {
    amt(58) = amt(465);
  } else {
    for (int cell : {449, 695, 756, 228, 456}) {
      if (!amt(cell).is_zero()) {
        amt(58) = amt(cell);
        break;
      }
    }
  }
  amt(58) += tvd(177);
}

}  // namespace ts
