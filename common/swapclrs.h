// SWAPCLRS: exchanges FRAMEATTR and REVATTR of the shared state block.
#pragma once

namespace ts {

void SWAPCLRS();

}  // namespace ts
