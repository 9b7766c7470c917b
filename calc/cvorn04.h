// Form 1120: the total of the five-amount block of page one.
#pragma once

namespace ts {

// AMOUNTS(49) := the sum of TVD(62), TVD(64), TVD(66), TVD(68), TVD(70); AMOUNTS(852) := the
// same; AMOUNTS(50) := that less TVD(71).
void CVORN04();

}  // namespace ts
