// The calculations on last year's Form 990-family returns that the prior-year transfer runs: they
// read the open 60-byte data file through the field notation (field_notation.h) and leave their
// results in a result array or in the arguments they are handed.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "exemptcalc/field_access/field_notation.h"
#include "platform/amount.h"

namespace ts {

// CALC990E: the Form 2220 penalty for underpaying estimated tax. `amount` holds on entry the tax
// the penalty is figured on and on return the penalty, a whole number. `payments` (A) and `form`
// (B) are the base field numbers: A+1..A+8 four payment dates and amounts, the additional payment
// counted with installment 1 in A when A is 1196 and else in A+9; B the amount subtracted from
// the tax, B+1 last year's tax, B+4..B+7 the entered required installments, B+8 the date the
// penalty runs to, B+9 an entered penalty and B+10 a yes-flag (either of the two: no penalty is
// computed). The rates of the five rate periods come from lines 16 to 20 of "FirmDat" in the
// directory "\qrx93" of the first drive from C: that has it; 7.0 per cent where there is none.
void CALC990E(int file, std::int16_t payments, std::int16_t form, std::int16_t begin_field,
              std::int16_t end_field, Amount& amount);

// CALC990C: the part of the overpayment credited to next year's estimated tax, by the method in
// field `method_field` (1 refund, 2-4 all of it, 5 the amount in the next field, at most the
// overpayment; any other value leaves `credit` as passed). With a method field of 2000 or more
// it also works out next year's estimated tax of a Form 990-PF into C(391)-C(398): the four
// installments with the credit applied and rounded up to the unit of field 2233.
void CALC990C(int file, Amount tax, Amount overpayment, Amount& credit, std::int16_t method_field,
              Form990Results& results);

// CALC990D: the Form 4562 figures of a Form 990-T in the shared work array C990DNUMS (zeroed
// first): the total depreciation and amortisation, with the Section 179 expense in mode 2 when
// the return type is "N", and the Section 179 carryover (0 in other modes). `amount` is not used.
void CALC990D(std::int16_t mode, Amount amount, int file, Amount& total_depreciation,
              Amount& section179_carryover);

// CALC990T: last year's Form 990-T into the result array: the income schedules, the taxable
// income before and after the contributions deduction and the Section 179 expense, the corporate
// or trust tax, credits, payments, the Form 2220 penalty, the balance due or the overpayment with
// its credit and refund, and the Form 990-PF balance-sheet and capital-gain cells.
void CALC990T(int file, Form990Results& results);

// CALC990B: last year's Form 990-PF into the result array: the four-column analysis, minimum
// investment return, the reduced-rate test, the excise tax, the distributable amount and the
// qualifying distributions, payments, penalty, overpayment and credit, next year's installments
// (a Form 990-PF), undistributed income and the operating-foundation tests. It reads C(216),
// C(230) and C(250) of CALC990T.
void CALC990B(int file, Form990Results& results);

// CALC990: last year's Form 990 into the result array, which the caller makes zero just before:
// the statement of revenue and functional expenses, the balance-sheet totals, the Schedule A
// four-year support table, the section 501(h) lobbying limits and a few further Schedule A
// figures; then CALC990T and CALC990B on the same file and array. Cells a branch does not assign
// keep the zero they had.
void CALC990(int file, Form990Results& results);

// Shared pieces of the calculations.
namespace form990 {
// The sum of the fields' amounts.
Amount sum(int file, std::initializer_list<std::int32_t> fields);
// The sum of `count` fields, the first `first`, each `step` after the one before.
Amount sum_every(int file, std::int32_t first, std::int32_t step, std::int32_t count);
// a / b in double precision times 10^places, held as an amount, nearest, divided by 10^places:
// pct is places 4 then divided by 100 (a percentage of two decimals), ratio3 three decimals.
// Both are 0 when b is 0.
Amount pct(Amount a, Amount b);
Amount ratio3(Amount a, Amount b);
inline Amount at_least_zero(Amount x) {
  return x > Amount() ? x : Amount();
}
}  // namespace form990

}  // namespace ts
