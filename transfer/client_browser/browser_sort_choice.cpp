/*
 * Draws a small box with the current sort order and waits for I, N or Esc. The box only reports
 * the choice; sorting the list is left to the caller.
 */
#include <string>

#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/fixed_text.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/client_browser/client_browser.h"

namespace ts {

std::string browser_sort_choice(std::string_view sort) {
  const ScreenImage saved = screen().save();
  const std::uint8_t attr = rev_attr();
  Screen& s = screen();
  // Every row is 27 characters between its borders; the bottom one is made of 9 + 10 + 8.
  const std::string line(27, '\xC4');
  s.print_at(11, 26, concat({"\xDA", line, "\xBF"}), attr);
  s.print_at(12, 26, "\xB3 Currently sorting by      \xB3", attr);
  s.print_at(13, 26, concat({"\xC3", line, "\xB4"}), attr);
  s.print_at(14, 26, "\xB3Press (I) to sort by ID    \xB3", attr);
  s.print_at(15, 26, "\xB3Press (N) to sort by NAME  \xB3", attr);
  s.print_at(16, 26,
             concat({"\xC0", std::string(9, '\xC4'), " Esc:Exit ", std::string(8, '\xC4'), "\xD9"}),
             attr);
  // Any order not beginning with N, an empty one included, is shown as ID.
  s.print_at(12, 49, fixed_text(sort.starts_with('N') ? "NAME" : "ID", 4), attr);
  std::string choice;
  for (;;) {
    const int code = key_code(keyboard().read_key());
    if (code == 'N' || code == 'n') choice.assign(1, 'N');
    if (code == 'I' || code == 'i') choice.assign(1, 'I');
    if (!choice.empty() || code == 27) break;
  }
  screen().restore(saved);
  return choice;
}

}  // namespace ts
