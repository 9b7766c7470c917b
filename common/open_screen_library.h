// The opening of the screen library (OPENSCRN): hands the configured colours to the screen
// library, opens the library file named in the shared state block and switches the colours on.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/screen_library.h"

namespace ts {

// From the shared state block: COLORTAB elements 1 to 20 and SLBNAME.
void OPENSCRN();

// OPENSCRN on given values: COLORTAB elements 1 to 20 and the text(12) SLBNAME, whose trailing
// blanks are not part of the file name. The open status is not returned: a program learns
// of a missing library from SLBSHOW's -1.
void open_screen_library(std::span<const std::int16_t, SLB_COLORS> colortab,
                         std::string_view slbname);

}  // namespace ts
