// Form 1065 gross receipts: AMOUNTS(16), the sum of TVD(23) to TVD(27), and AMOUNTS(2), that sum
// less the returns and allowances TVD(28).
#pragma once

namespace ts {

void PVORN01();

}  // namespace ts
