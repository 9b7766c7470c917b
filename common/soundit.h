// SOUNDIT: the beep. Kind 1 is a 1000 Hz tone for one clock tick; any other kind a 500 Hz tone
// for two ticks (18.2 ticks a second).
#pragma once

namespace ts {

void SOUNDIT(int kind);

}  // namespace ts
