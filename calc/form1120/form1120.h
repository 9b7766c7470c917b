// The Form 1120 procedures of the calculation passes (CVORN1 to CVORN4). Each reads the return's
// entered values and earlier cells from the shared state block and writes its own amount cells;
// none takes arguments. The rate schedule and next year's estimated tax that they use are in
// corp_tax_schedule.h and estimated_tax_plan.h.
#pragma once

namespace ts {

// CVORN04, first pass: the total of the five-amount block of page one. AMOUNTS(49) := the sum of
// TVD(62), TVD(64), TVD(66), TVD(68), TVD(70); AMOUNTS(852) := the same; AMOUNTS(50) := that
// less TVD(71).
void CVORN04();

// CVORN05, first pass: the regular income tax, from the taxable income AMOUNTS(20). Writes the
// schedule cells AMOUNTS(894) to (908), the tax AMOUNTS(55) and the highest rate reached
// AMOUNTS(66). A short year is annualised for the schedule and the tax scaled back, unless the
// return is a personal service corporation (flat 35 percent) or TVA(4) or TVA(5) asks for the
// actual income.
void CVORN05();

// CVORN06, first pass: total income, total deductions with the charitable-contributions limit,
// the special deductions with the dividends-received limitation, and taxable income AMOUNTS(20).
// Keeps the automatic entries "State income taxes" (list 2) and "Meals & entertainment expenses"
// (list 3) of the itemised lists up to date.
void CVORN06();

// CVORN07, first pass, after CVORN05: the alternative minimum tax. Alternative minimum taxable
// income from AMOUNTS(17) less (18) with the adjustments and preferences (two of them summed from
// the depreciation input file), the adjusted-current-earnings adjustment, the loss deduction
// limited to 90 percent, the exemption of 40000 less a quarter of the excess over 150000 (none
// from 310000 up), the tentative minimum tax AMOUNTS(461) at 20 percent, the alternative minimum
// tax AMOUNTS(556) over the regular tax, and the environmental tax AMOUNTS(557). Clears
// AMOUNTS(536) to (570), (461), (63), (64), (875) to (878) first; when the income after the
// adjustment AMOUNTS(543) is 0 or less nothing further is computed. A short year is annualised
// whatever TVA(4) and TVA(5) say.
void CVORN07();

// CVORN14, fourth pass: next year's estimated tax on the rate schedule of the regular tax, the
// required annual payment, the four installments with their due dates, and the split of this
// year's overpayment AMOUNTS(29) between a credit to next year (AMOUNTS(30)) and the refund
// (AMOUNTS(31)).
void CVORN14();

}  // namespace ts
