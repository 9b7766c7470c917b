// Form 1065 balance sheet: two column sets of six amounts, AMOUNTS(48) to AMOUNTS(53) from TVD(98)
// to TVD(114) and TVD(132) to TVD(138), AMOUNTS(54) to AMOUNTS(59) from TVD(115) to TVD(131) and
// TVD(139) to TVD(145); AMOUNTS(60) is the second set's asset total, or the first set's when the
// second is 0.
#pragma once

namespace ts {

void PVORN03();

}  // namespace ts
