// The Form 5500 Schedule B funding standard account of last year's return (93CALC55), worked out
// from last year's field texts when the prior-year transfer carries a benefit-plan client: the
// funded current liability percentage, the additional funding charge, the charges and credits,
// the credit balance or the funding deficiency and the excess under the alternative standard.
#pragma once

#include <cstdint>

#include "platform/amount.h"
#include "platform/bounded_array.h"
#include "platform/fixed_text.h"

namespace ts {

// Last year's field texts (PYFIELDS), 40 characters each, indexed by last year's field number.
using PriorYearFields = Array1<FixedText<40>>;

// The result array of the calculation, cells 0 to 104, all zero when made.
using ScheduleBResults = Array1<Amount>;
inline constexpr std::int32_t kScheduleBLastCell = 104;
ScheduleBResults make_schedule_b_results();

// The cells the transfer carries into the new return.
namespace schedule_b {
inline constexpr std::int32_t kCreditBalance = 66;
inline constexpr std::int32_t kFundingDeficiency = 67;
inline constexpr std::int32_t kAlternativeExcess = 95;
}  // namespace schedule_b

// CALC55_93 (93CALC55): fills cells 58 to 86 and 95, 98, 99 of `results`, which must hold cells
// 0 to 104 and be zero on entry (only the cells below are written). A field reads as the amount
// of its text (0 when blank, that is nothing but blanks; a field past the end of `fields` is
// blank).
//   58 current liability 716 + 719 + 722; 59 amortization credits 727, 730, ... 769;
//   70 current liability used: 840, or 58 when 840 is blank and 58 > 0; 71 assets 774 - 793, at
//   least 0; 72 funded percentage 71 / 70 x 100 (four decimals, 0 when 70 is not above 0);
//   73 unfunded current liability 70 - 71; 74 unfunded new liability 73 - (841 + 842);
//   75 applicable percentage: 0 when 74 <= 0, 30 while 72 <= 35, else 30 - 0.25 x (72 - 35) to
//   whole units; 76 = 74 x 75 / 100 to whole units; 77 = 843 + 76; 78 = 100 - 72;
//   79 year factor of the plan year (the date in field 9 as MMDDYY, MM/DD/YY or MM/DD/YYYY);
//   80 = 845 x 78 x 79 / 10000; 81 the greater of 80 and 846; 82 = 77 - 844 + 81 when 77 > 844,
//   else 81; 83 the smaller of 82 and 73; 84 = 847 + 83; 85 small-plan percentage of the
//   participant count (field 368 for funding method "C" or "R" in field 7, trimmed and
//   upper-cased; 0 for any other method): 2 x (count - 100) between 100 and 150, 100 from 150 on;
//   86 = 84 x 85 / 100 to whole units; 62 charge used: 791, or 86 when 791 is blank;
//   63 charges 781 + 783 + 786 + 794 + 790 + 801 + 62; 64 = 798 + 799 + 800;
//   65 credits 793 + 808 + 797 + 59 + 64; 66 credit balance 65 - 63 when 65 > 63, else
//   67 funding deficiency 63 - 65; when field 806 is a yes-flag: 98 = 807 + 808 + 809 + 810,
//   99 = 811 + 59 and 95 alternative excess 98 - 99 when positive.
// Whole units are reached by adding one half and taking the whole number not above.
void CALC55_93(const PriorYearFields& fields, ScheduleBResults& results);

}  // namespace ts
