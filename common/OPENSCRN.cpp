/*
 * Sets the colour table, then opens a screen library under its right-trimmed, NUL-terminated name.
 */
#include "common/OPENSCRN.h"

#include <string>

#include "common/asciiz.h"
#include "platform/strings.h"

namespace ts {

void open_screen_library(std::span<const std::int16_t, SLB_COLORS> colortab,
                         std::string_view slbname) {
  SLBSETCLR(colortab);
  // A name with an inner NUL arrives here as an empty text.
  SLBOPEN(ASCIIZ(RTRIM(slbname)));
  SLBUSECLR();
}

}  // namespace ts
