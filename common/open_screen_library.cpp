/*
 * Copies the configured colours out of the shared state block and drives the process-wide screen
 * library in three steps: set colours, open, use colours.
 */
#include "common/open_screen_library.h"

#include <array>
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/strings.h"

namespace ts {

void open_screen_library(std::span<const std::int16_t, SLB_COLORS> colortab,
                         std::string_view slbname) {
  SLBSETCLR(colortab);
  SLBOPEN(ASCIIZ(RTRIM(slbname)));
  SLBUSECLR();
}

void OPENSCRN() {
  const StateBlock& block = state();
  std::array<std::int16_t, SLB_COLORS> colortab{};
  // COLORTAB counts from 1, so slot 0 takes element 1.
  for (std::size_t k = 0; k < SLB_COLORS; ++k)
    colortab[k] = block.COLORTAB(static_cast<std::int64_t>(k + 1));
  open_screen_library(colortab, block.SLBNAME);
}

}  // namespace ts
