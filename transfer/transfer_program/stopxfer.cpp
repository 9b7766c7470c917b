#include <vector>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/staged_save.h"
#include "transfer/transfer_program/transfer_program.h"

namespace ts {
namespace {

void stop_box() {
  const std::uint8_t attr = screen_attr(state().REVATTR);
  const std::string blank(47, ' ');
  const std::vector<std::string> inner = {blank, "    * YOU HAVE STOPPED PRIOR YEAR TRANSFER *   ",
                                          blank, "        [ESC]ape              [C]ontinue       ",
                                          blank};
  BOXDRAW(17, 16, 23, 64, 2, attr, attr);
  for (std::size_t i = 0; i < inner.size(); ++i)
    screen().print_at(18 + static_cast<int>(i), 17, inner[i], attr);
}

}  // namespace

std::int16_t STOPXFER() {
  std::int16_t result = 0;
  while (keyboard().KEYSWAITING() > 0) {
    if (key_code(keyboard().read_key()) != 27) continue;
    SOUNDIT(1);
    // The clients carried so far are put in place before the run waits for the answer.
    commit_staged_batch();
    const std::vector<std::int16_t> saved = RECTSAVE(1, 1, 24, 80);
    stop_box();
    for (;;) {
      const Key k = keyboard().read_key();
      const int code = k.code;  // the character code, or the scan code of an extended key
      if (code == 13 || code == 67 || code == 99) {
        result = 0;
        break;
      }
      if (code == 27) {
        result = 2;
        break;
      }
    }
    RECTRESTORE(1, 1, 24, 80, saved);
    keyboard().FLUSHKEYS();
  }
  return result;
}

}  // namespace ts
