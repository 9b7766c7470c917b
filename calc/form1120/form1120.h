// The Form 1120 procedures of the calculation passes (CVORN1 to CVORN4). Each reads the return's
// entered values and earlier cells from the shared state block and writes its own amount cells;
// none takes arguments. The rate schedule and next year's estimated tax that they use are in
// corp_tax_schedule.h and estimated_tax_plan.h.
#pragma once

namespace ts {

// CVORN03, first pass: the balance sheet of the beginning (AMOUNTS(70) to (76)) and the end of the
// year ((77) to (83)): net asset lines, total assets and total liabilities and equity; with
// TVA(54) Y the combined lines AMOUNTS(164) to (173), which keep what they held otherwise.
// AMOUNTS(84): the end total of assets, or the beginning one when the end column is empty.
void CVORN03();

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

// CVORN08, third pass: the credits AMOUNTS(57) (TVD(74) + TVD(75)) and AMOUNTS(58): the general
// business credit AMOUNTS(465) when AMOUNTS(458) is above 0, else the first non-zero of
// AMOUNTS(449), (695), (756), (228), (456); plus TVD(177).
void CVORN08();

// CVORN09, third pass: the credit carried from earlier years AMOUNTS(769) and the part of it the
// tax above the tentative minimum tax leaves room for (AMOUNTS(772), entered TVD(428) instead),
// with the rest carried on AMOUNTS(773).
void CVORN09();

// CVORN10, third pass: total credits AMOUNTS(60), tax after credits (61), other taxes (62), the
// minimum and environmental taxes (63), (64) and the total tax AMOUNTS(65) = AMOUNTS(21) (entered
// TVD(78) instead); AMOUNTS(794) the loss deduction (entered TVD(89) instead).
void CVORN10();

// CVORN11, fourth pass: payments and credits AMOUNTS(22) to (26) (the payment with the extension
// request TVD(34), by default the Form 7004 balance due AMOUNTS(768)), the penalty AMOUNTS(27) from
// AMOUNTS(1247), and the amount owed AMOUNTS(28) or the overpayment AMOUNTS(29).
void CVORN11();

// CVORN12, fourth pass: the reconciliation of income per books with income per return, solved
// back from taxable income to the net income per books AMOUNTS(85); AMOUNTS(86) to (94), (98) to
// (100), (853) to (857), each computed line replaced by its entered override.
void CVORN12();

// CVORN13, fourth pass: retained earnings AMOUNTS(95) to (97) from the net income per books.
void CVORN13();

// CVORN14, fourth pass: next year's estimated tax on the rate schedule of the regular tax, the
// required annual payment, the four installments with their due dates, and the split of this
// year's overpayment AMOUNTS(29) between a credit to next year (AMOUNTS(30)) and the refund
// (AMOUNTS(31)).
void CVORN14();

// CVORN15, fourth pass: the amended-return comparison, AMOUNTS(174) to (208): the corrected
// amounts of this return, the amounts first reported (TVD(536) to (547)) and the net change.
void CVORN15();

// CVORN16, first and fourth pass: the 15-year loss carryover worksheets of the regular tax and
// the alternative minimum tax and the 5-year contribution carryover worksheets of both, into
// AMOUNTS(241) to (399); the loss deduction AMOUNTS(401) and the contributions limit AMOUNTS(910),
// (911). Clears AMOUNTS(241) to (399) first.
void CVORN16();

}  // namespace ts
