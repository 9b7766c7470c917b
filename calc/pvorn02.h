// Form 1065 capital gains: the entries of itemised list 53 counted by side into AMOUNTS(340)
// (short-term) and AMOUNTS(341) (long-term), their gains into AMOUNTS(84) and AMOUNTS(85); then
// per side the carried-in amount (AMOUNTS(80) := AMOUNTS(309), AMOUNTS(82) := AMOUNTS(310)) and
// the total (AMOUNTS(81) with TVD(161) and TVD(162), AMOUNTS(83) with TVD(163) to TVD(165)).
#pragma once

namespace ts {

void PVORN02();

}  // namespace ts
