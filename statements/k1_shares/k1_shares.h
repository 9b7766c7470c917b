// The Schedule K-1 (Form 1041) computation of one beneficiary: the estate's or trust's totals of
// the K-1 lines (FVORN29, cells 835 to 884 and 2263) and the beneficiary's share of every line
// (cells 2200 to 2235), chosen by distribution step. Pure computations over AMOUNTS and the typed
// values of the return and of the beneficiary's record (already unpacked into TVA .. TVH).
//
// Arithmetic: amounts hold four decimals; a product of two amounts is the value layer's product
// (four decimals, halves to even); a ratio is computed in double precision and kept to four
// decimals (halves to even); a whole-unit share is R(x) (`round_whole`).
#pragma once

#include <cstdint>

#include "platform/amount.h"

namespace ts {

// A ratio: the quotient in double precision kept to four decimals (halves to even).
Amount ratio_of(double numerator, double denominator);

// The estate's totals: the income classes 866 to 875, the deduction D (cell 20) taken off them in
// the order of TVA(135) ("1" to "6") or by ratio, the ratios 876 to 883, the line totals 835 to
// 864 (entered TVD(716) .. TVD(742) replacing computed lines), cell 884 and cell 2263.
void FVORN29();

// The working values of one beneficiary's share computation; all start at 0.
struct K1ShareWork {
  Amount A1, A2;  // the beneficiary's first- and second-tier amounts
  Amount T1, T2;  // the first- and second-tier totals (cells 2261, 2262)
  Amount R1, R2;  // the first- and second-tier share ratios
  Amount R3;      // the ratio of line 6 when the second tier is shared out in full
  Amount G;       // the capital gain distributed
  Amount Q1, Q2;  // its short-term and long-term parts
  Amount U2, U5;  // the covered second-tier (step 4) and first-tier (step 5) amounts
  int step = 0;   // the distribution step that runs the lines (3 to 6)
};

// The capital-gain inputs G, Q1 and Q2 from cells 837 and 838 as they stand.
void k1_capital_gain_inputs(K1ShareWork& work);

// The distribution steps: a beneficiary by amount runs step 2 and one of steps 3, 4 or 5, any
// other beneficiary step 6; each sets the share ratios and runs K1LINES once. A base of 0 or
// below gives ratio 0.
void K1ALLOC(K1ShareWork& work);

// One line of the K-1 line table: target cell, source cell (0 = none), entered share TVD(entered)
// and line percentage TVD(percentage) (0 = none).
struct K1Line {
  std::int16_t target;
  std::int16_t source;
  std::int16_t entered;
  std::int16_t percentage;
};

// The line table in order: lines 2200 to 2211 from cells 835 to 846 as they stand on entry
// (2202 and 2203 by the capital-gain rule), then cell 847 := 0 and FVORN29, then lines 2212 to
// 2235 from what FVORN29 leaves (2222 and 2223 only in a final year, TVA(5) "Y").
void K1LINES(K1ShareWork& work);

// The rule for one line: the line's ratio p, the estimated-tax share of line 2228, an entered
// share, and the first of the final-year cases a to d or the plain case e.
void K1SHARE(K1ShareWork& work, const K1Line& line);

// The whole share computation of the beneficiary on the page: fresh working values, the
// capital-gain inputs, then K1ALLOC. The caller clears cells 2200 to 2235 first.
void beneficiary_share_lines();

}  // namespace ts
