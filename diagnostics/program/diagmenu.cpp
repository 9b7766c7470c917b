/*
 * Takes the user from the menu, or straight from a calling program, to viewing or printing the
 * report. With NEXTACT 8 or 138 it walks, shows the report once and puts the caller's screen back;
 * otherwise the menu loops until Esc. Each route calls DIAGWALK first, which returns at once when
 * the report file exists, so viewing and printing share one report.
 */
#include <cstdlib>

#include "common/screen_library.h"
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "diagnostics/report/report.h"
#include "platform/bar_menu.h"
#include "platform/boxes.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kMenuScreen = 37;
constexpr std::int16_t kFromForms = 8, kFromDepreciation = 138;

// Back to the input program that asked: its screen, and its cursor visible where it was.
void restore_caller(const Array1<std::int16_t>& saved) {
  // The saved screen is 2000 words, 25 rows of 80, in elements 20 to 2019. An array without that
  // whole range leaves the screen alone, but the cursor still comes from elements 4 and 5.
  if (saved.lbound() <= 20 && saved.ubound() >= 20 + 1999) {
    const auto words =
        saved.elements().subspan(static_cast<std::size_t>(20 - saved.lbound()), 2000);
    restore_screen_words(words);
  }
  screen().set_cursor(saved(4), saved(5));
  screen().show_cursor(true);
}

void print_menu_item(DiagnosticsRun& run, int item) {
  if (item == 1) {
    DIAGWALK(run);
    DIAGVIEW(run);
    return;
  }
  for (;;) {
    const int copies = DIAGCOPIES();
    if (copies == 0) return;
    DIAGWALK(run);
    // Esc at the checklist goes back to the copies prompt, and Esc there, a count of 0, goes back
    // to the menu.
    if (PRTCHKLST([] { DIAGPANEL(kMenuScreen); }) == 27) continue;
    for (int c = 0; c < copies; ++c) DIAGPRINT();
    return;
  }
}

}  // namespace

void DIAGMENU(DiagnosticsRun& run) {
  StateBlock& s = state();
  if (s.NEXTACT == kFromForms || s.NEXTACT == kFromDepreciation) {
    DIAGWALK(run);
    DIAGPANEL(kMenuScreen);
    DIAGVIEW(run);
    restore_caller(s.NEXTACT == kFromForms ? s.OPTTAB1 : s.OPTTAB2);
    return;
  }
  for (;;) {
    DIAGPANEL(kMenuScreen);
    BarMenu menu;
    menu.count = 2;
    menu.top = 13;
    menu.left = 27;
    menu.width = 27;
    menu.step = 2;
    menu.normal_attr = static_cast<std::uint8_t>(s.FRAMEATTR);
    menu.bar_attr = static_cast<std::uint8_t>(s.REVATTR);
    int selection = s.DIAGTAB(kMenuScreen).DGCHOICE;
    const int key = std::abs(BARMENU(menu, selection));
    // Kept in the state so that the next pass, which builds a new BarMenu, starts on the same
    // item.
    s.DIAGTAB(kMenuScreen).DGCHOICE = static_cast<std::int16_t>(selection);
    if (key == 27) return;
    int item = 0;
    // Scan codes 59 and 60 are F1 and F2, so 60 - 58 picks item 2 whatever the bar stands on.
    if (key == 59 || key == 60)
      item = key - 58;
    else if (key == 13 || key == '1' || key == '2')
      item = selection;
    if (item == 0) continue;
    s.DIAGTAB(kMenuScreen).DGCHOICE = static_cast<std::int16_t>(item);
    print_menu_item(run, item);
  }
}

int DIAGCOPIES() {
  const auto frame = static_cast<std::uint8_t>(state().FRAMEATTR);
  const auto reverse = static_cast<std::uint8_t>(state().REVATTR);
  screen().print_at(19, 26, "Number of copies (1 - 9)...  _", frame);
  screen().print_at(19, 54, " 1 ", reverse);
  screen().set_cursor(19, 55);
  screen().show_cursor(true);
  for (;;) {
    const Key key = keyboard().read_key();
    if (key == Key::ch(keys::kEsc)) return 0;
    if (key == Key::ch(keys::kEnter)) return 1;
    // A digit is taken at once without Enter; extended keys are ruled out because their codes
    // could equal those of digits.
    if (!key.extended && key.code >= '1' && key.code <= '9') {
      screen().print_at(19, 55, std::string(1, static_cast<char>(key.code)), reverse);
      return key.code - '0';
    }
  }
}

void DIAGPANEL(int n) {
  const StateBlock& s = state();
  const DIAGREC& entry = s.DIAGTAB(n);
  SLBSHOW(0, 0, TRIM(entry.DGNAME));
  screen().show_cursor(entry.DGCURSOR != 0);
  if (n == kMenuScreen)
    screen().print_at(3, 10, TRIMRIGHT(s.TVH(1)), static_cast<std::uint8_t>(s.FRAMEATTR));
}

// Shared by the normal exit and the error trap, so both leave the screen library closed and no
// file slot selected.
void DIAGEND() {
  SLBCLOSE();
  state().FILESLOT = 0;
}

}  // namespace ts
