// The Form 990-family procedures of the calculation passes. Like the other procedures they take
// no arguments, read the return's entered values and cells from the shared state block and write
// their own amount cells.
#pragma once

namespace ts {

// NVORN08: the unrelated-business taxable income AMOUNTS(187) that the Form 4562 totals take for
// the Section 179 limit of a Form 990-family return: total deductions AMOUNTS(183) with the
// automatic "State Taxes" entry of list 28 (from TVD(703) into TVD(702), TVA(120) := "Y"), the
// contributions limit of 10 percent (TVA(113) "1") or 50 percent into AMOUNTS(181), and the
// specific deduction of 1000 AMOUNTS(186). Clears AMOUNTS(181) to (189) first; writes TVD(1750).
void NVORN08();

}  // namespace ts
