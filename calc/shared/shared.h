// Routines of the calculation passes that the three returns (Forms 1120, 1120S and 1065) share,
// and that other subsystems take from the passes: the annualisation routines (ANNUALIZ), the flag
// tests (PRTMISC3) and the rounding of rate products. The procedures the returns share (the
// CALCnnnn credits, Form 7004, the Form 2220 penalty, the form count, the due date) are declared
// here as they are built. How procedures read and write the return: return_cells.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// Scaling an amount between a short tax year and a full year. Both leave the amount unchanged
// for 0 months or 12 and more; the factor and the product are formed in floating point, taken to
// four decimals and rounded to whole units.
Amount ANNUALIZE(Amount amount, std::int16_t months);
Amount DEANNUALIZE(Amount amount, std::int16_t months);

// Months of the tax year from its first and last day (MMDDYY texts): from the first month to the
// last, counting on into the next year when the last month comes earlier; a year that begins and
// ends in the same month is 12 months when it spans more than 360 days, else 1. Two blank dates
// give a full year of 12; one blank date counts as month 0.
std::int16_t tax_year_months(std::string_view first_day, std::string_view last_day);

// The two tests that read a one-character flag field as true (-1) or false (0). Only the first
// character counts, compared exactly; the results combine with bitwise AND, OR and NOT.
// -1 when the flag begins with "Y" or "1" (upper case only), else 0.
std::int16_t ISYES(std::string_view flag);
// -1 when the value begins with anything but a blank or "0", else 0. An empty text is not set.
std::int16_t ISSET(std::string_view value);

// CALC4562: the Form 4562 totals of the depreciation input file and the Section 179 deduction, in
// the block of the return type (C from AMOUNTS(796), S from 660, P from 342, N from 286; other
// types: nothing). The 17500 maximum less the cost above 200000, limited by the elected cost with
// the carryover and by the taxable-income limit b + 19 (type C runs CVORN06 for it once per
// depreciation record, type N runs NVORN08); types S and P take entered lines from TVD(456) and
// TVD(451) on. Clears the block and every total it adds into first.
void CALC4562();

// CALC7004: the application for an extension of types C (from AMOUNTS(760)), S (584) and N (1031,
// only when TVA(113) begins with "1"): tentative tax, credits and payments, balance due b + 8.
// Entered lines replace the computed ones; without the extension flag the nine cells are 0.
void CALC7004();

// CALC2220: the Form 2220 penalty for underpaying estimated tax of types C (cells from
// AMOUNTS(920), the penalty in 1247, the summary by installment and rate period from 1248) and S
// (from 1000, 1327, 1328): the required annual payment, four installments with their due days,
// the payments counted toward each, each underpayment split into sub-periods ended by later
// payments, their days in the seven rate periods of the tax year and the penalty of each piece.
// Clears its cells and the summary first; the stop flag, a tax under 500 and an entered penalty
// end it early.
void CALC2220();

// CALCTDF: the number of copies of a multi-copy form whose one-character code is "3": type C
// counts slot 3 by TVA(58) into AMOUNTS(795), S slot 5 by TVA(81) into 618, P slot 5 by TVA(108)
// into 642; other types nothing. A missing data file counts 0. Reading the copies leaves the
// typed arrays of that form as the last copy set them; FILESLOT is put back.
void CALCTDF();

// CALC8271: the number of filled-in Form 8271 lines (first character not a blank): type S
// TVH(107) to TVH(136) into AMOUNTS(616), type P TVH(100) to TVH(129) into AMOUNTS(547); other
// types nothing.
void CALC8271();

// CALC8586: the low-income housing credit. Type C: the carried TVD(230) and current amounts
// (TVD(231), with TVD(233) to (242) under TVA(160) "Y") into AMOUNTS(209) to (211), the credit
// used (TVD(232) when filled in) into 212 and, for the general business credit, AMOUNTS(230),
// with the flag AMOUNTS(229). Types S (from AMOUNTS(609)) and P (from 635): base, current amounts,
// credit and the four categories of the current amounts by their codes "2", "3", "4" and any
// other, each with its carried amount.
void CALC8586();

// The credits of the second passes. Each picks its fields and cells by RETTYPE; a type without
// bases gets nothing.
// CALC6765: the research credit (C from AMOUNTS(730), S 565, P 317): the fixed-base percentage
// of the five base-period rows (16 % at most, 3 % with fewer than three base years), the base
// amount from the average receipts prorated to the part of the year up to June 30, the credit
// at 20 % (13 % with the reduced-credit flag); for C the further credit A + 7 (AMOUNTS(737))
// limited by the tax and, without base-period entries, the credit allowed A + 26.
void CALC6765();
// CALC4255: the investment credit recapture (C from AMOUNTS(505), S 405, P 140) of four property
// rows: applicable fraction, qualified investment, credit taken, full years held, recapture
// percentage and amount; their total with the entered amounts, less the entered subtraction
// (for S only with TVA(93) "Y"; without it the entry TVD(278) is blanked).
void CALC4255();
// CALC5884: the jobs credit (C from AMOUNTS(685), S 534, P 284): 40 % of the wages and the
// further credit; for C with a credit, its limit by the tax and the credit allowed A + 10.
void CALC5884();
// CALC3468: the investment credit of type C, AMOUNTS(431) to (449): the percentages of the
// qualified investments, their total 441 and the credit allowed 449 by the tax.
void CALC3468();
// CALC3800: the general business credit of type C: the credits of the pass and the entries
// (AMOUNTS(455) to (465), the flag 909, the copy 915), the limit by the tax with the tentative
// minimum tax AMOUNTS(461) (replaced by 878 when that is not 0), and the second limitation
// AMOUNTS(816) to (828) when TVD(215) asks for it.
void CALC3800();
// CALC4136: the fuel tax credit (C AMOUNTS(471) to (483), S 371 to 383, P 108 to 120, P only with
// TVA(107) "Y"): two per-unit amounts and eight lines of quantities at per-gallon rates.
void CALC4136();

// NOOFDAYS: the days the period from `from` to `to` (day serials; 0: none) has in common with the
// period from first_date to last_date (date texts), the first day not counted: 0 when either
// day is 0 or the periods meet in one day at most. Only the low 16 bits are kept.
std::int16_t NOOFDAYS(std::int32_t from, std::int32_t to, std::string_view first_date,
                      std::string_view last_date);

// DUEDATE: the due date of the return from its year end TVC(2), with or without the extension,
// moved off a weekend, into the date field of its type (C TVC(90), S TVC(76), P TVC(31), F
// TVC(312), N TVC(324), B TVC(119)); an entered extended date is kept as it stands. A blank year
// end gives a blank due date.
void DUEDATE();
// FIXDAY: lowers a day beyond the end of its month (year: year - 1900): February to 28 or 29,
// another month to 30.
void FIXDAY(std::int16_t& month, std::int16_t& day, std::int16_t& year);

// R(x * rate) with the product first held as an amount (four decimals, halves to even), as the
// run time forms a product of two amounts; the rate in ten-thousandths (0.184 is 1840).
Amount rate_product(Amount x, std::int64_t rate);

// The limit of a credit by the tax of a Form 1120 return. TVD(72) to TVD(75), the credits that
// reduce the regular tax, added in order, plus a further amount.
Amount credits_against_tax(Amount further);
// The credit allowed against the net regular tax, into four cells from AMOUNTS(cell): the net tax
// with the alternative minimum tax AMOUNTS(556); 25 % of the net tax above 25000 (rounded); the
// limit, what is left of the first above the larger of the tentative minimum tax and that
// quarter (0 at least); and the smaller of the credit and the limit (0 at least).
void limit_by_tax(int cell, Amount net_tax, Amount tentative_minimum_tax, Amount credit);

// R(x * rate): a product with a rate in whole percent, rounded to whole units (halves up) from
// its exact value; no four-decimal step comes between the product and the rounding.
Amount percent_of(Amount x, int percent);
// R(x * parts / 10000): a rate in ten-thousandths (0.12 percent is 12), rounded the same way.
Amount ten_thousandths_of(Amount x, int parts);

}  // namespace ts
