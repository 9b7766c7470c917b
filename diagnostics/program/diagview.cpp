/*
 * Shows the finished report and sends it to the printer. DIAGVIEW draws its two key and title
 * lines, opens the viewer and acts on the key that closed it: Esc leaves, Alt-P offers printing,
 * and other keys open the viewer again. DIAGPRINT prints one copy, so the menu calls it once per
 * copy.
 */
#include "common/errmsg.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "diagnostics/program/program.h"
#include "diagnostics/report/report.h"
#include "platform/boxes.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

// An extended key as two characters, a null and the scan code; the length is given because a plain
// literal would end at the null.
const std::string kAltP("\0\x19", 2);

void draw_view_lines() {
  const StateBlock& s = state();
  const auto frame = static_cast<std::uint8_t>(s.FRAMEATTR);
  screen().print_at(2, 1, std::string(80, ' '), frame);
  screen().print_at(2, 1, "Company: " + s.TVH(1).str(), frame);
  screen().print_at(2, 69, "Diagnostics", frame);
  std::string keys(80, ' ');
  const auto put = [&keys](std::size_t col, std::string_view text) {
    // Columns count from 1 and the text overwrites blanks, so the line stays 80 wide: Esc:Exit at
    // column 73 ends in column 80.
    keys.replace(col - 1, text.size(), text);
  };
  put(1, "\x18\x19 PgUp PgDn");
  put(27, "F3:Search");
  put(47, "Alt-P:Print");
  put(73, "Esc:Exit");
  screen().print_at(25, 1, keys, frame);
}

}  // namespace

void DIAGVIEW(DiagnosticsRun& run) {
  StateBlock& s = state();
  // Saved before the viewer runs and put back after the loop. Both ways out are breaks, not
  // returns, so the colours are restored each time.
  const std::int16_t colours[] = {s.NORMFG, s.NORMBG, s.HIFG, s.HIBG, s.REVATTR};
  for (;;) {
    draw_view_lines();
    if (!file_exists(s.DIAGFILE)) {
      // No rule failed: there is no report, and the viewer would have nothing to open.
      std::int16_t key = 0;
      ERRMSG({"No diagnostics were found for this return.", "There is nothing to show.", "",
              "Press any key to continue"},
             key, s.REVATTR);
      break;
    }
    const std::int32_t count = line_count(s.DIAGFILE);
    std::string key;
    std::int16_t viewer_state = 0;
    screen().set_cursor(3, 1);
    VIEWFIL2(s.DIAGFILE, run.heading_text, key, count, 78, 20, s.REVATTR, 1, viewer_state);
    if (key == "\x1B") break;
    if (key == kAltP) {
      const auto frame = static_cast<std::uint8_t>(s.FRAMEATTR);
      screen().print_at(2, 1, std::string(80, ' '), frame);
      fill_rect(5, 1, 23, 80, ' ', frame);
      FIXLINE();
      if (PRTCHKLST([] { DIAGPANEL(37); }) != 27) DIAGPRINT();
    }
  }
  s.NORMFG = colours[0];
  s.NORMBG = colours[1];
  s.HIFG = colours[2];
  s.HIBG = colours[3];
  s.REVATTR = colours[4];
}

void DIAGPRINT() {
  StateBlock& s = state();
  const int channel = dos().free_file();
  dos().open("lpt" + MIDTEXT(s.SETUP(4), 4, 1) + ":bin", FileMode::output, channel);
  FLASHMSG("Printing Diagnostics");
  // The page header in PRTMISC2 tests this state field, not the kind passed in, so it must be set
  // before the call.
  s.REPKIND = "VETKA";
  std::int16_t result = 0;
  PRTMISC2(s.DIAGFILE, static_cast<std::int16_t>(channel), s.REPKIND, result);
  FIXLINE();
  dos().close(channel);
}

}  // namespace ts
