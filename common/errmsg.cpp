/*
 * Draws a four-line message box, waits for a key that closes it and puts the screen back. The key
 * parameter brings the mode in and takes the answer out, so the mode is read before key is
 * cleared. The screen image is taken before any drawing and restored last.
 */
#include "common/errmsg.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/screen_attr.h"
#include "platform/boxes.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

namespace {

constexpr int kTop = 8, kLeft = 14, kBottom = 16, kRight = 66;
constexpr int kWidth = 50;
constexpr std::array<int, 4> kLineRows = {10, 12, 13, 14};

// The answer of one of the four keys that always close the box.
std::optional<std::int16_t> closing_key(std::string_view key_text) {
  using namespace std::string_view_literals;
  if (key_text == "\r"sv) return 0;
  if (key_text == "\x1b"sv) return 1;
  // The sv suffix keeps the leading NUL of an extended key's text; as a plain C string the literal
  // would end there and compare as empty.
  if (key_text == "\0\x10"sv) return 5;   // Alt-Q
  if (key_text == "\0\x19"sv) return 25;  // Alt-P
  return std::nullopt;
}

}  // namespace

void ERRMSG(const BoxLines& lines, std::int16_t& key, int attribute) {
  Screen& s = screen();
  const ScreenImage saved = s.save();
  const bool any_key = key != -1;
  key = 0;
  const std::uint8_t attr = screen_attr(attribute);
  BOXDRAW(kTop, kLeft, kBottom, kRight, 2, attr, 0);
  fill_rect(kTop + 1, kLeft + 1, kBottom - 1, kRight - 1, ' ', attr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto length = static_cast<int>(std::min<std::size_t>(lines[i].size(), kWidth));
    // A line of 21 characters starts at 14 + 29 / 2 = 28, the division dropping the half.
    const int column = length < kWidth ? kLeft + (kWidth - length) / 2 : kLeft;
    s.print_at(kLineRows[i], column, lines[i], attr);
  }
  for (;;) {
    const std::string text = key_text(keyboard().read_key());
    // The closing keys are tested before any_key, so Esc still reports 1 in the mode where other
    // keys close the box with 0.
    if (const auto closing = closing_key(text)) {
      key = *closing;
      break;
    }
    if (any_key) break;
  }
  s.restore(saved);
}

}  // namespace ts
