// The terminal driver: lets a person use the programs in a real terminal.
//
// A TerminalSession, while it lives, puts the terminal (standard input and output) into raw
// mode on its alternate screen, draws ts::screen() there with the CP437 glyphs as UTF-8 and the
// CGA colours, redrawing only the cells that changed, and makes the terminal the key source of
// ts::keyboard() (escape sequences decoded by terminal_keys.h), the clock real and the speaker's
// SOUND ring the terminal bell. The screen is drawn each time the program looks for a key. A
// terminal smaller than 80 x 25 shows a notice of the size needed instead, until it is made
// large enough. Ctrl-C ends the run (KeyboardInterrupt, keyboard.h).
// The terminal is put back when the session ends, and also on exit(), std::terminate and the
// signals INT, TERM, HUP, QUIT, SEGV, BUS, FPE and ABRT (the signal then takes its course).
//
//   terminal_available()        standard input and output are both terminals
//   TerminalSession session;    starts; throws RuntimeError 68 (device unavailable) when the
//                               terminal cannot be set up
//   session.refresh()           draws what changed now (false while the terminal is too small)
//   render_cells(old, now, cursor, full)   the bytes that bring a terminal from `old` to `now`
//                               (exposed for tests)
#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace ts {

bool terminal_available();

std::string render_cells(const ScreenImage& old, const ScreenImage& now, const CursorState& cursor,
                         bool full);

class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Draws what changed now; false, and a notice of the size needed instead, while the terminal
  // is smaller than the screen.
  bool refresh();

 private:
  bool size_known_ = false;
  bool too_small_ = false;
  std::optional<ScreenImage> shown_;  // what the terminal shows; none before the first draw
  std::optional<CursorState> cursor_;
};

}  // namespace ts
