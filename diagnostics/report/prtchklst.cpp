/*
 * Puts the printing checklist on the screen, waits for one key and returns its code; callers take
 * 27, Esc, as a refusal and any other key as consent. The caller's show_menu runs twice, first to
 * draw the background and then to wipe the box off it.
 */
#include "common/message_line.h"
#include "diagnostics/report/report.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

int PRTCHKLST(const std::function<void()>& show_menu) {
  SOUNDIT(1);
  screen().show_cursor(false);
  show_menu();
  const std::string items[] = {"PRINTING CHECKLIST",
                               "",
                               "a. Make sure your printer is on and ready",
                               "b. Check to see if there is enough paper",
                               "c. Verify the printer's top of form is set",
                               "",
                               "Check all above items and press ENTER to",
                               "begin printing.  Press ESC to exit back to",
                               "the previous menu.",
                               ""};
  draw_report_box(8, items);
  centre_in_report_box(9, items[0]);
  const int key = key_code(keyboard().read_key());
  show_menu();
  return key;
}

}  // namespace ts
