/*
 * Runs the form selection and the menu that decides where the forms go. The decision is left in
 * shared state and in the session's leave flag, which the caller reads afterwards. Backing out of
 * a later step, such as the file question or the font dialog, returns to the menu.
 */
#include <string>

#include "common/genmen2.h"
#include "common/message_line.h"
#include "common/print_run.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/file_services.h"
#include "platform/screen.h"
#include "printctl/screens/screens.h"
#include "printctl/selection/selection.h"

namespace ts {

namespace {

constexpr std::int16_t kEscSelection = 27;

// Enter takes the highlighted choice and a digit up to last_digit picks one; other keys decide
// nothing.
bool decided(std::int16_t key, char last_digit) {
  return key == 13 || (key >= '1' && key <= last_digit);
}

// The question when the print file exists: true when answered (append or overwrite), false to go
// back to the menu.
bool print_file_question() {
  auto& s = state();
  SOUNDIT(1);
  const ScreenImage saved = screen().save();
  const auto rev = screen_attr(s.REVATTR);
  BOXDRAW(15, 26, 22, 53, 2, rev, rev);
  screen().print_at(16, 27, "    FILE ALREADY EXISTS   ", rev);
  screen().print_at(18, 27, "  1. Overwrite old forms  ", rev);
  screen().print_at(20, 27, "  2. Append new forms     ", rev);
  std::int16_t choice = 1;
  std::int16_t key = 0;
  GENMEN2("", 2, 18, 27, 26, choice, key, 1);
  screen().restore(saved);
  if (!decided(key, '2')) return false;
  if (choice == 2) s.PRTCTL(1).PCAPPEND = "A";
  return true;
}

void show(PrintSession& session, const char* name) {
  session.screen = name;
  SHOWSCRN(session);
}

}  // namespace

void SELECTSCREEN(PrintSession& session, SelectionList& selection) {
  show(session, "PRINT2");
  session.leave = select_forms(session.build, selection);
}

void DESTMENU(PrintSession& session) {
  auto& s = state();
  session.leave = false;
  s.KEEPST8 = 0;
  s.PRTWORD4 = 0;
  if (s.NEXTACT == 666 || s.NEXTACT == 111) {
    s.KEEPST8 = -1;
    return;
  }
  for (;;) {
    // Cleared on each round, because Esc at the ready screen sets it and should lead back here,
    // not out of the run.
    session.leave = false;
    show(session, "PRINT3");
    std::int16_t choice = 1;
    std::int16_t key = 0;
    GENMEN2("PRINT3", 3, 12, 23, 34, choice, key, 0);
    if (choice == kEscSelection) {
      session.leave = true;
      return;
    }
    if (!decided(key, '3')) continue;
    if (choice == 3) {
      // The question is asked only when the file exists.
      if (file_exists(s.CLIENTBASE + ".prt") && !print_file_question()) continue;
      AUTOFONT(session);
      if (session.font_key == 27) continue;
      show(session, "PRINT5");
      s.PRTWORD4 = -1;
      CLOSELPT();
      return;
    }
    if (choice == 2) {
      s.KEEPST8 = -1;
      return;
    }
    SOUNDIT(1);
    show(session, "PRINT4");
    READYWAIT(session);
    if (session.leave) continue;
    // AUTOFONT resets font_key first, so the result of an earlier Alt-D download does not count in
    // the test below.
    AUTOFONT(session);
    if (session.font_key == 27) continue;
    show(session, "PRINT5");
    return;
  }
}

}  // namespace ts
