// The Form 1065 procedures of the calculation passes (PVORN1, PVORN2). Each reads the return's
// entered values and earlier cells from the shared state block and writes its own amount cells;
// none takes arguments. The first-pass helpers they share with Form 1120S are in
// calc/first_pass/first_pass.h.
#pragma once

namespace ts {

// PVORN01, first pass: gross receipts. AMOUNTS(16) := the sum of TVD(23) to TVD(27); AMOUNTS(2)
// := that sum less the returns and allowances TVD(28).
void PVORN01();

// PVORN02, first pass: capital gains. The entries of itemised list 53 counted by side into
// AMOUNTS(340) (short-term) and AMOUNTS(341) (long-term), their gains into AMOUNTS(84) and
// AMOUNTS(85); then per side the carried-in amount (AMOUNTS(80) := AMOUNTS(309), AMOUNTS(82) :=
// AMOUNTS(310)) and the total (AMOUNTS(81) with TVD(161) and TVD(162), AMOUNTS(83) with TVD(163)
// to TVD(165)).
void PVORN02();

// PVORN03, first pass: the balance sheet, two column sets of six amounts. AMOUNTS(48) to
// AMOUNTS(53) from TVD(98) to TVD(114) and TVD(132) to TVD(138), AMOUNTS(54) to AMOUNTS(59) from
// TVD(115) to TVD(131) and TVD(139) to TVD(145); AMOUNTS(60) is the second set's asset total, or
// the first set's when the second is 0.
void PVORN03();

// CALCQRXF, first pass: the block totals (type P only; other types nothing). The income AMOUNTS(87)
// by TVA(71): "A" (upper case) its fields into 96, TVD(181) + (182) into 97 and the difference
// with TVD(183) into 98, reversed to be positive with TVA(75) "Y"; else TVD(166) less (167) into
// 86 and the fields of the first method. The expenses AMOUNTS(91): TVD(184) to (206), TVD(223)
// cut to the whole number below (88), TVD(207) (89) and TVD(208) subtracted (90); the result
// AMOUNTS(92). Cells 86 to 98 are cleared first, 93 to 95 are only cleared.
void CALCQRXF();

}  // namespace ts
