// Form 1120, fourth pass: next year's estimated tax on the rate schedule of the regular tax, the
// required annual payment, the four installments with their due dates, and the split of this
// year's overpayment AMOUNTS(29) between a credit to next year (AMOUNTS(30)) and the refund
// (AMOUNTS(31)).
#pragma once

namespace ts {

void CVORN14();

}  // namespace ts
