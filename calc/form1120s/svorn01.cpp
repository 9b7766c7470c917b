/*
 * Leaves the gross receipts sum to a shared helper, passing cell numbers.
 */
#include "calc/form1120s/form1120s.h"

#include "calc/first_pass/first_pass.h"

namespace ts {

void SVORN01() {
  compute_gross_receipts(31, 34);
}

}  // namespace ts
