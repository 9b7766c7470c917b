/*
 * Holds the run at the ready screen until a key decides; the two setup dialogs save and restore
 * the screen around themselves and then return to the wait.
 */
#include <string>

#include "common/message_line.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "printctl/screens/screens.h"

namespace ts {

void READYWAIT(PrintSession& session) {
  auto& s = state();
  if (s.PRTWORD2 != -1) screen().print_at(17, 16, std::string(46, ' '), screen_attr(s.FRAMEATTR));
  for (;;) {
    const int code = key_code(keyboard().read_key_flushed());
    if (code == 27) {
      session.leave = true;
      return;
    }
    if (code == -32) {  // Alt-D
      const ScreenImage saved = screen().save();
      // SOFTFONT reads 99 as a request and fills in the answer "Y".
      session.font_key = 99;
      FONTSLOTS(session);
      screen().restore(saved);
      SOUNDIT(1);
    } else if (code == -46) {  // Alt-C
      const ScreenImage saved = screen().save();
      PRTCHAR();
      SOUNDIT(1);
      screen().restore(saved);
    } else {
      return;
    }
  }
}

}  // namespace ts
