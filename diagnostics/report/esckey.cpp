/*
 * Lets the user stop a long print: it looks for Esc among the typed keys without waiting, asks for
 * confirmation, and returns -1 to stop or 0 to go on. The screen under the question is saved and
 * put back either way.
 */
#include <algorithm>
#include <vector>

#include "common/message_line.h"
#include "common/state_block.h"
#include "diagnostics/report/report.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

std::int16_t ESCKEY() {
  Keyboard& kb = keyboard();
  const Key esc = Key::ch(keys::kEsc);
  // The keys already typed, then one more look without waiting.
  std::vector<Key> typed = kb.buffer();
  kb.FLUSHKEYS();
  bool stop = std::find(typed.begin(), typed.end(), esc) != typed.end();
  if (!stop && kb.KEYSWAITING() > 0) {
    const Key next = kb.read_key();
    stop = next == esc;
    typed.push_back(next);
  }
  if (!stop) {
    // Without an Esc the keys go back in the order typed, the late one last, so typing ahead is
    // not lost.
    kb.STUFFKEYS(typed);
    return 0;
  }
  SOUNDIT(1);
  const ScreenImage saved = screen().save();
  const std::string message = state().STATEWORD != 0 ? "* YOU HAVE STOPPED THE TRANSFER PROCESS *"
                                                     : "* YOU HAVE STOPPED PRINTING *";
  const std::string texts[] = {"", message, "", "Press ESCAPE to exit or ENTER to continue.", ""};
  draw_report_box(11, texts);
  for (int i = 0; i < 5; ++i) centre_in_report_box(12 + i, texts[i]);
  // Clears keys typed earlier, which would otherwise answer the question.
  kb.FLUSHKEYS();
  std::int16_t answer = 0;
  if (kb.read_key() == esc) {
    answer = -1;
    state().ESCWORD1 = 0;
    state().ESCWORD2 = 0;
  }
  screen().restore(saved);
  return answer;
}

}  // namespace ts
