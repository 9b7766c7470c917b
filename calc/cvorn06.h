// Form 1120: total income, total deductions with the charitable-contributions limit, the special
// deductions with the dividends-received limitation, and taxable income AMOUNTS(20). Keeps the
// automatic entries "State income taxes" (list 2) and "Meals & entertainment expenses" (list 3)
// of the itemised lists up to date.
#pragma once

namespace ts {

void CVORN06();

}  // namespace ts
