/*
 * Shows the error window, waits for a key that decides and hands its code back in the caller's
 * key. The row texts come from error_window_texts, fed with the pending error's number and line,
 * and are trimmed and centred here. The cursor's state is noted before it is hidden and applied
 * again only after the window is closed.
 */
#include "common/errdisp.h"

#include "common/centre.h"
#include "common/errdisp_texts.h"
#include "common/screen_attr.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "platform/windows.h"

namespace ts {

namespace {

constexpr std::int16_t kDefaultAttribute = 112;  // black on white
constexpr int kFrameDouble = 2;
constexpr int kClearInterior = -1;
constexpr std::array<int, 4> kTextRows = {2, 4, 5, 6};

// The answer of a key, by the code of the last character of its key text; -1 when the key does
// not decide.
int answer_of(Key key) {
  switch (last_char_code(key)) {
    case 13:
      return 0;
    case 27:
      return 1;
    case 82:
    case 114:
      return 2;
    case 99:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

void ERRDISP(const BoxLines& lines, std::string_view program_id, std::int16_t& key,
             std::int16_t& attribute) {
  Screen& s = screen();
  const bool cursor_was_visible = s.cursor_visible();
  s.show_cursor(false);
  if (attribute == 0) attribute = kDefaultAttribute;
  const std::uint8_t attr = screen_attr(attribute);

  Windows& w = windows();
  // The window takes the number after the current one and stays open until the close below, so the
  // prints and the locate belong between the two.
  w.open(w.current() + 1, kErrorWindowRows, kErrorWindowCols, kFrameDouble, attr, kClearInterior);
  w.print(9, 11, "Press \"ENTER\" to retry, or", attr);
  w.print(10, 17, "\"Esc\" to exit.", attr);

  const auto texts =
      error_window_texts(lines, program_id, pending_error_number(), pending_error_line());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string trimmed = TRIM(texts[i]);
    // An empty row becomes one blank, so the centring and the print work on at least one
    // character.
    const std::string text = trimmed.empty() ? std::string(1, ' ') : trimmed;
    // The 26 characters of "An ERROR has been detected" start at column 24 - 13 = 11.
    w.print(kTextRows[i], centred_column(24, text.size()), text, attr);
  }
  w.locate(10, 15);

  int answer = -1;
  while (answer < 0) answer = answer_of(keyboard().read_key());
  key = static_cast<std::int16_t>(answer);

  w.close();
  if (cursor_was_visible) s.show_cursor(true);
}

}  // namespace ts
