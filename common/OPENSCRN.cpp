#include "common/OPENSCRN.h"

#include <string>

#include "platform/strings.h"

namespace ts {

void open_screen_library(std::span<const std::int16_t, SLB_COLORS> colortab,
                         std::string_view slbname) {
  SLBSETCLR(colortab);
  SLBOPEN(RTRIM(slbname) + '\0');
  SLBUSECLR();
}

}  // namespace ts
