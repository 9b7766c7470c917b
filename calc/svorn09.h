// Form 1120S capital gains: the entries of itemised list 53 counted by side into AMOUNTS(700)
// (short-term) and AMOUNTS(701) (long-term), their gains into AMOUNTS(104) and AMOUNTS(105); then
// per side the carried-in amount (AMOUNTS(84) := AMOUNTS(557), AMOUNTS(86) := AMOUNTS(558)), the
// total (AMOUNTS(85), AMOUNTS(87), with TVD(197), TVD(199)) and the total less a deduction
// (AMOUNTS(102), AMOUNTS(103), less TVD(198), TVD(200)).
#pragma once

namespace ts {

void SVORN09();

}  // namespace ts
