/*
 * Shows the window that explains the browser's keys and waits until Esc closes it. The text
 * depends on SYSFLAG, but both versions have the same number of lines, so one frame with fixed
 * separators serves both.
 */
#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/boxes.h"
#include "platform/fixed_text.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "transfer/client_browser/client_browser.h"

namespace ts {
namespace {

constexpr int kTop = 4;
constexpr int kLeft = 15;
constexpr int kBottom = 17;
constexpr int kRight = 67;
// The width between the borders, 67 - 15 - 1 = 51; it must change together with kLeft and kRight.
constexpr std::size_t kInner = 51;

// Each branch adds five lines to the first five, and two more follow, which makes 12: exactly the
// rows between the borders at 4 and 17. The blank second and eleventh lines are the places of the
// separators.
std::vector<std::string> help_lines(bool system_keys) {
  std::vector<std::string> lines = {"  Keys             Function                        ", "",
                                    "  Up/Down Arrows   Prev/Next Company               ",
                                    "  Shift Tab/Tab    Prev/Next Company               ",
                                    "  Home/End         First/Last Company on Screen    "};
  if (system_keys) {
    lines.insert(lines.end(), {"  PgUp/PgDn        Prev/Next Screen                ", "",
                               "  ALT-S            Change Sort Order (NAME vs. ID) ", "",
                               "  Space Bar        Select/UnSelect Company         "});
  } else {
    lines.insert(lines.end(), {"  ALT-B            Backup Company (s) to Floppy    ",
                               "  ALT-D            Delete Company (s)              ",
                               "  ALT-R            Restore Traxpayer(s) From Floppy",
                               "  ALT-N            Create New Company              ", ""});
  }
  lines.insert(lines.end(), {"", "                                Esc: Exit Help     "});
  return lines;
}

}  // namespace

void browser_help() {
  const ScreenImage saved = screen().save();
  const std::uint8_t attr = rev_attr();
  BOXDRAW(kTop, kLeft, kBottom, kRight, 2, attr, attr);
  const std::vector<std::string> lines = help_lines(state().SYSFLAG != 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen().print_at(kTop + 1 + static_cast<int>(i), kLeft + 1, fixed_text(lines[i], kInner),
                      attr);
  // Single-line separators joined to the double sides, as rows 3 and 12 of the window.
  const std::string separator = "\xC7" + std::string(kInner, '\xC4') + "\xB6";
  // Drawn after the text, because the separators replace the blank lines and the border characters
  // in those rows.
  screen().print_at(kTop + 2, kLeft, separator, attr);
  screen().print_at(kTop + 11, kLeft, separator, attr);
  // The shadow lies one row below and one column to the right of the frame, starting one cell in.
  paint_rect(kBottom + 1, kLeft + 1, kBottom + 1, kRight + 1, kShadowAttr);
  paint_rect(kTop + 1, kRight + 1, kBottom + 1, kRight + 1, kShadowAttr);
  while (key_code(keyboard().read_key()) != 27) {
  }
  screen().restore(saved);
}

}  // namespace ts
