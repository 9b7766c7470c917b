/*
 * Shows a framed list of entry keys over the current screen and waits for Escape. The covered
 * screen is saved before drawing and put back at the end, so the caller finds it unchanged.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_attr.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "statements/state_list_table/state_list_table.h"

namespace ts {

namespace {

constexpr int kTop = 4, kLeft = 17;
constexpr std::size_t kInside = 45;  // between the side edges

// Each text gets two leading blanks inside the frame, so up to 43 characters fit. An added text
// makes the box one row taller; with 13 it takes 19 rows, 4 to 22.
constexpr std::array<std::string_view, 13> kKeyLines = {
    "Alt-D     : Delete Item",
    "Alt-I     : Insert Item",
    "Alt-P     : Display Form",
    "Alt-S     : Tax Summary",
    "Alt-F3    : Delete Data on Entire Screen",
    "Alt-H or ?: Context Sensitive Help",
    "F1        : This Help Screen",
    "F2        : Calculator",
    "F3        : Delete Current Entry",
    "F4        : Recover Deleted Text",
    "F5/F6     : Previous/Next Field",
    "F7/F8     : Previous/Next Section",
    "F9/F10    : Previous/Next Screen",
};

// Code page 437 frame characters.
constexpr char kDoubleH = '\xCD', kDoubleV = '\xBA';

std::string framed(std::string_view inside) {
  return kDoubleV + PADRIGHT(inside, " ", kInside) + kDoubleV;
}

// A border row has the same 47 columns as a framed text row, which keeps the right side straight.
std::string edge(char left, char fill, char right) {
  return left + std::string(kInside, fill) + right;
}

}  // namespace

void ENTRYHELP() {
  Screen& s = screen();
  const ScreenImage saved = s.save();
  const std::uint8_t attr = screen_attr(state().REVATTR);
  const std::string_view title = "Entry Help";
  std::string title_line(kInside, ' ');
  // Centers the title: (45 - 10) / 2 = 17 blanks before it and 18 after.
  title_line.replace((kInside - title.size()) / 2, title.size(), title);

  std::vector<std::string> lines = {edge('\xC9', kDoubleH, '\xBB'),
                                    kDoubleV + title_line + kDoubleV, edge('\xC7', '\xC4', '\xB6'),
                                    framed("")};
  for (std::string_view key : kKeyLines) lines.push_back(framed("  " + std::string(key)));
  lines.push_back(framed(""));
  lines.push_back(edge('\xC8', kDoubleH, '\xBC'));
  for (std::size_t i = 0; i < lines.size(); ++i)
    s.print_at(kTop + static_cast<int>(i), kLeft, lines[i], attr);

  // Other keys are read and dropped, so none of them reaches the entry screen.
  while (key_text(keyboard().read_key()) != "\x1b") {
  }
  s.restore(saved);
}

}  // namespace ts
