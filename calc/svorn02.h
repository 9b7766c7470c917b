// Form 1120S balance sheet: two column sets of six amounts, AMOUNTS(50) to AMOUNTS(55) from
// TVD(121) to TVD(138) and TVD(157) to TVD(166), AMOUNTS(56) to AMOUNTS(61) from TVD(139) to
// TVD(156) and TVD(167) to TVD(176); AMOUNTS(62) is the second set's asset total, or the first
// set's when the second is 0.
#pragma once

namespace ts {

void SVORN02();

}  // namespace ts
