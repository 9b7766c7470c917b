// Form 1120: the regular income tax of the first pass, from the taxable income AMOUNTS(20).
#pragma once

namespace ts {

// Writes the schedule cells AMOUNTS(894) to (908), the tax AMOUNTS(55) and the highest rate
// reached AMOUNTS(66). A short year is annualised for the schedule and the tax scaled back,
// unless the return is a personal service corporation (flat 35 percent) or TVA(4) or TVA(5) asks
// for the actual income.
void CVORN05();

}  // namespace ts
