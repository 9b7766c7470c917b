// The prior-year transfer program ROSTENB.
#pragma once

namespace ts {

void ROSTENB_main();

}  // namespace ts
