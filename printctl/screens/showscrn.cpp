/*
 * Puts the session's screen on display and prints over it the lines that depend on the current
 * return. The screen library is opened when the first SLBSHOW reports that it is not open, and the
 * call is then repeated once. The overlays come last so that they stand on top of the shown
 * screen.
 */
#include "common/errmsg.h"
#include "common/open_screen_library.h"
#include "common/screen_attr.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "printctl/screens/screens.h"

namespace ts {

void SHOWSCRN(PrintSession& session) {
  auto& s = state();
  SlbStatus status = SLBSHOW(0, 0, session.screen);
  if (status == SLB_NOT_OPEN) {
    OPENSCRN();
    status = SLBSHOW(0, 0, session.screen);
  }
  // A failure after the retry lands here as well; once the message is done, the overlays below are
  // still printed.
  if (status != SLB_OK) {
    std::int16_t key = 0;
    ERRMSG({"Screen Display Error", "Could not display screen:", session.screen,
            "Press any key to continue"},
           key, s.REVATTR);
  }
  screen().show_cursor(false);
  const auto frame = screen_attr(s.FRAMEATTR);
  if (s.BATCHRUN == 0) {
    std::string line;
    if (s.RETTYPE == "I")
      line = "Name: " + RTRIM(s.TVD(2));
    else if (session.build == PrintBuild::fkem && s.RETTYPE == "F")
      line = "Name: " + RTRIM(s.TVH(1));
    else
      line = "Company: " + RTRIM(s.TVH(1));
    screen().print_at(3, 1, line, frame);
  }
  if (session.screen == "PRINT2") screen().print_at(6, 33, "Federal Forms", frame);
  if (session.screen == "PRINT5") screen().print_at(13, 29, LEFT(s.CLIENTNAME, 34), frame);
}

}  // namespace ts
