/*
 * Prints three texts one after another from a single cursor position, so the order of the calls is
 * the layout.
 */
#include "common/message_line.h"

#include "common/centre.h"
#include "common/state_block.h"
#include "platform/screen.h"

namespace ts {

void FLASHMSG(std::string_view message) {
  Screen& s = screen();
  const auto& block = state();
  s.LOCATE(kMessageRow, centred_column(39, message.size()));
  s.show_cursor(false);
  s.COLOR(block.NORMFG, block.NORMBG);
  s.PRINT("\x11");
  // Adding 16 to a text-mode foreground colour makes it blink.
  s.COLOR(block.HIFG + 16, block.HIBG);
  s.PRINT(message);
  s.COLOR(block.NORMFG, block.NORMBG);
  s.PRINT("\x10");
}

}  // namespace ts
