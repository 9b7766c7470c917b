/*
 * Runs a modal list on top of whatever the screen holds. F2POPUP saves the screen image and the
 * cursor, then loops: it scrolls, repaints the 12 rows, reads one key and acts on it. Only Esc in
 * the list leaves the loop for the restore at the end. Enter hands a copy of the entry to
 * edit_field, and the copy is stored unless that edit ended by Esc.
 */
#include "platform/f2_popup.h"

#include <algorithm>

#include "platform/boxes.h"
#include "platform/field_input.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

namespace {
constexpr int kTop = 7, kLeft = 20, kRows = 12, kCols = 40;
constexpr int kTextCols = kCols - 2;
}  // namespace

void F2POPUP(std::span<std::string> entries, std::uint8_t attr) {
  Screen& s = screen();
  const ScreenImage saved = s.save();
  const CursorState cursor = s.cursor();
  // Foreground and background change places: 0x17 gives 0x71. Bit 7 of attr is dropped.
  const std::uint8_t bar = static_cast<std::uint8_t>(((attr & 0x0F) << 4) | ((attr >> 4) & 0x07));
  BOXDRAW(kTop - 1, kLeft - 1, kTop + kRows, kLeft + kCols, 2, attr, attr);
  const int count = static_cast<int>(entries.size());
  int current = 0;
  int first = 0;
  for (;;) {
    // Scrolls just far enough to show current: with first 0 and current 12 the lower bound is 1,
    // so the list moves by one row.
    first = std::clamp(first, std::max(current - kRows + 1, 0), current);
    for (int k = 0; k < kRows; ++k) {
      const int i = first + k;
      std::string text(kCols, ' ');
      if (i < count)
        text.replace(1,
                     std::min<std::size_t>(entries[static_cast<std::size_t>(i)].size(), kTextCols),
                     entries[static_cast<std::size_t>(i)].substr(0, kTextCols));
      s.print_at(kTop + k, kLeft, text, i == current && count > 0 ? bar : attr);
    }
    s.show_cursor(false);
    const Key k = keyboard().read_key();
    if (k == Key::ch(keys::kEsc)) break;
    // With no entries, End would set current to -1, so every key but Esc stops here.
    if (count == 0) continue;
    if (k == Key::ch(keys::kEnter)) {
      std::string value = entries[static_cast<std::size_t>(current)];
      EditFieldSpec spec;
      spec.row = kTop + current - first;
      spec.col = kLeft + 1;
      spec.width = kTextCols;
      spec.fill = ' ';
      spec.edit_attr = bar;
      spec.normal_attr = attr;
      const FieldResult r = edit_field(value, spec);
      // Any other ending key, such as Up, stores the edit but does not move the bar.
      if (!r.extended && r.key == keys::kEsc) continue;
      const auto end = value.find_last_not_of(' ');
      entries[static_cast<std::size_t>(current)] =
          end == std::string::npos ? "" : value.substr(0, end + 1);
      continue;
    }
    if (!k.extended) continue;
    switch (k.code) {
      case scan::kUp:
        current = std::max(current - 1, 0);
        break;
      case scan::kDown:
        current = std::min(current + 1, count - 1);
        break;
      case scan::kPgUp:
        current = std::max(current - kRows, 0);
        break;
      case scan::kPgDn:
        current = std::min(current + kRows, count - 1);
        break;
      case scan::kHome:
        current = 0;
        break;
      case scan::kEnd:
        current = count - 1;
        break;
      default:
        break;
    }
  }
  s.restore(saved);
  s.set_cursor(cursor.row, cursor.col);
  s.show_cursor(cursor.visible);
}

}  // namespace ts
