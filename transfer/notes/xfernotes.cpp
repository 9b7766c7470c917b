/*
 * Spreads the old 15-line notes over 50-line blocks in one pass. Both files are handled strictly
 * in sequence, so the old lines must be consumed in note order while the new notes are printed.
 */
#include <vector>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/fixed_text.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/notes/notes.h"

namespace ts {

namespace {

constexpr int kOldNotes = 5;
constexpr int kOldLines = 15;
constexpr int kNewNotes = 10;
constexpr int kNewLines = 50;
constexpr std::size_t kLineWidth = 65;
constexpr std::int16_t kFirstTitle = 89;  // TVG(89 + note) titles note 1 to 5

}  // namespace

void XFERNOTES(std::string_view old_notes, std::string_view new_notes) {
  Dos& d = dos();
  ScopedFile old(old_notes, FileMode::input);
  ScopedFile fresh(new_notes, FileMode::output);
  const std::string blank(kLineWidth, ' ');
  for (int note = 1; note <= kNewNotes; ++note) {
    // Starting from blank lines covers both an old file that ends early and notes 6 to 10, which
    // have no source.
    std::vector<std::string> lines(kNewLines, blank);
    if (note <= kOldNotes) {
      bool text = false;
      for (int line = 0; line < kOldLines && !d.eof(old.number()); ++line) {
        const std::string read = d.line_input(old.number());
        if (!RTRIM(read).empty()) text = true;
        lines[static_cast<std::size_t>(line)] = fixed_text(read, kLineWidth);
      }
      if (text)
        state().TVG(static_cast<std::int16_t>(kFirstTitle + note)) = concat({"Note", STR(note)});
    }
    for (const std::string& line : lines) d.print_line(fresh.number(), line);
  }
  fresh.close();
  old.close();
}

}  // namespace ts
