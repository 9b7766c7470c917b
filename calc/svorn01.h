// Form 1120S gross receipts: AMOUNTS(31), the sum of TVD(34) to TVD(38), and AMOUNTS(2), that sum
// less the returns and allowances TVD(39).
#pragma once

namespace ts {

void SVORN01();

}  // namespace ts
