/*
 * Runs the shared gross receipts calculation with cell 31 and entries from TVD(34).
 */
#include "calc/svorn01.h"

#include "calc/gross_receipts.h"

namespace ts {

void SVORN01() {
  compute_gross_receipts(31, 34);
}

}  // namespace ts
