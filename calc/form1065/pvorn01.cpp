/*
 * Runs the shared gross-receipts helper with the cell and field numbers of Form 1065.
 */
#include "calc/form1065/form1065.h"

#include "calc/first_pass/first_pass.h"

namespace ts {

void PVORN01() {
  compute_gross_receipts(16, 23);
}

}  // namespace ts
