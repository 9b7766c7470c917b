/*
 * Runs the shared gross receipts computation from field 23, which makes field 28 the one
 * subtracted.
 */
#include "calc/pvorn01.h"

#include "calc/gross_receipts.h"

namespace ts {

void PVORN01() {
  compute_gross_receipts(16, 23);
}

}  // namespace ts
