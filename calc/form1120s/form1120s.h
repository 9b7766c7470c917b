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

// SVORN06, fourth pass: the tax on excess net passive income and the total tax. The gross receipts
// TVD(23) or TVD(3) into AMOUNTS(953), the passive investment income (TVD(24), or its parts with
// AMOUNTS(37) and (38) when positive) into 954; when it exceeds 25 % of the receipts (955): the
// excess 956, the net passive income 957, the excess ratio (four decimals) as a percentage 958,
// the excess net passive income 950, limited by TVD(26) into 959, and its tax at 35 % into
// AMOUNTS(14). AMOUNTS(15) := AMOUNTS(96) + (101); the other tax 617 is TVD(27), else AMOUNTS(432)
// with TVA(93) "Y"; the total tax AMOUNTS(16); the payments TVD(28) to (31) into 650 and with
// TVD(444) into AMOUNTS(17).
void SVORN06();

// SVORN10, fourth pass: payments and the balance. AMOUNTS(18) := the whole units of TVD(32), else
// the Form 7004 balance due AMOUNTS(592); 19 the fuel credit AMOUNTS(383); 20 the payments and
// credits with TVD(402); 21 the penalty AMOUNTS(1327); then the amount owed 22, or the
// overpayment 23 and what of it is left after the part named in TVD(33), 24.
void SVORN10();

// SVORN07, fourth pass: the income per books reconciled with the return's income AMOUNTS(44),
// AMOUNTS(63) to (70), 651 (the smaller half of TVD(89)) and 652; the net income per books 63 is
// what remains, so that AMOUNTS(66) - AMOUNTS(70) = AMOUNTS(44).
void SVORN07();

// SVORN08, fourth pass: the three-column account analysis, AMOUNTS(71) to (78): the income
// AMOUNTS(13) added (71) or the loss taken off (72) in the first column; the totals of the start
// (653) and end (655) balances beside the balance-sheet fields TVD(165) (654) and TVD(175) (656).
void SVORN08();

// SVORN11, fourth pass: the shareholders' shares. The shareholder records of file slot 2 divide
// the 45 items AMOUNTS(750 + i) and three further groups (from 880, 900 and 620) by ownership
// percentage TVD(283), with special allocations by amount or percentage; the designated record
// (TVB(39), else record 1) takes the item less the rounded shares of the others into AMOUNTS(801
// + i), 889 + j, 920 + j and 634 + j, and the last record the remainder of TVD(424) and (425)
// (601, 602). Counts and totals in 796, 797, 619, 1356 to 1358, 1400 + i, 1450 + i, 1500 + i; the
// name lines of the first record with TVA(76) "Y" into TVH(4) to (6) and TVD(42). FILESLOT is put
// back; a missing or empty file leaves every share with the designated cells.
void SVORN11();

}  // namespace ts
