/*
 * Runs the popup editor on a key script and checks that only the edited entry changes and that the
 * screen and cursor come back.
 */
#include "platform/f2_popup.h"

#include "console_fixture.h"
#include "platform/screen.h"

namespace ts {
namespace {

using F2PopupTest = ConsoleTest;

TEST_F(F2PopupTest, EditsAnEntryAndRestoresTheScreen) {
  screen().print_at(10, 1, std::string(80, '#'), 0x07);
  screen().set_cursor(3, 3);
  const std::string before = screen().dump_text() + screen().dump_attrs();
  std::vector<std::string> entries(45);
  entries[0] = "first";
  // Down moves to entries[1], Enter opens it, the second Enter accepts the text and Esc leaves the
  // popup.
  script("{Down}{Enter}note{Enter}{Esc}");
  F2POPUP(entries, 0x70);
  EXPECT_EQ(entries[0], "first");
  EXPECT_EQ(entries[1], "note");
  EXPECT_EQ(screen().dump_text() + screen().dump_attrs(), before);
  EXPECT_EQ(screen().cursor_row(), 3);
}

}  // namespace
}  // namespace ts
