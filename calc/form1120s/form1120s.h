// The Form 1120S procedures of the calculation passes (SVORN1, SVORN2, SVORN4). Each reads the
// return's entered values and earlier cells from the shared state block and writes its own amount
// cells; none takes arguments. The first-pass helpers they share with Form 1065 are in
// calc/first_pass/first_pass.h.
#pragma once

namespace ts {

// SVORN01, first pass: gross receipts. AMOUNTS(31) := the sum of TVD(34) to TVD(38); AMOUNTS(2)
// := that sum less the returns and allowances TVD(39).
void SVORN01();

// SVORN02, first pass: the balance sheet, two column sets of six amounts. AMOUNTS(50) to
// AMOUNTS(55) from TVD(121) to TVD(138) and TVD(157) to TVD(166), AMOUNTS(56) to AMOUNTS(61) from
// TVD(139) to TVD(156) and TVD(167) to TVD(176); AMOUNTS(62) is the second set's asset total, or
// the first set's when the second is 0.
void SVORN02();

// SVORN09, first pass: capital gains. The entries of itemised list 53 counted by side into
// AMOUNTS(700) (short-term) and AMOUNTS(701) (long-term), their gains into AMOUNTS(104) and
// AMOUNTS(105); then per side the carried-in amount (AMOUNTS(84) := AMOUNTS(557), AMOUNTS(86) :=
// AMOUNTS(558)), the total (AMOUNTS(85), AMOUNTS(87), with TVD(197), TVD(199)) and the total less
// a deduction (AMOUNTS(102), AMOUNTS(103), less TVD(198), TVD(200)).
void SVORN09();

}  // namespace ts
