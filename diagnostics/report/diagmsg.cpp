/*
 * Fetches one message from the return type's help library, in blocks of 8 lines of 60 characters,
 * and splits off its last line as the heading. The result goes out through the reference
 * parameters. On a failed read the heading stays as the caller had it, which is how the caller
 * knows there is none.
 */
#include <algorithm>

#include "common/state_block.h"
#include "diagnostics/report/report.h"
#include "platform/fixed_text.h"
#include "platform/help_library.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kLineWidth = 60;
constexpr int kBlockLines = 8;
constexpr int kMessageLines = 61;

}  // namespace

void DIAGMSG(Array1<std::string>& lines, std::string& heading, std::string_view key,
             std::int16_t& count, std::int16_t& status) {
  const std::string blank(kLineWidth, ' ');
  lines.redim(Bounds(1, kMessageLines));
  for (std::string& line : lines.elements()) line = blank;
  const std::string lookup = LEFTTEXT(key, 8) + '\0';
  const std::string file = state().RETTYPE + "DIAG.HLP";
  status = 0;
  int total = 0;
  std::string last;  // the message's last line, wherever it falls
  for (;;) {
    std::string buffer(kBlockLines * kLineWidth, ' ');
    std::int16_t read = kBlockLines;
    HLPREAD(file, lookup, buffer, read, status);
    // Status 0 marks the last block, and 1 and -11 read on; other values end the loop with the
    // lines read so far.
    if (status != 0 && status != 1 && status != -11) break;
    for (int i = 0; i < read; ++i) {
      last = fixed_text(MIDTEXT(buffer, i * kLineWidth + 1, kLineWidth), kLineWidth);
      // Line 61 is the heading's place: past 60 lines only the last one is kept, as heading.
      if (++total < kMessageLines) lines(total) = last;
    }
    if (status == 0) break;
  }
  if (status == 0 && total > 0) {
    heading = last;
    // The heading's line is blanked but still counted: a message of 5 lines gives 4 of text, one
    // blank and a count of 5.
    if (total < kMessageLines) lines(total) = blank;
  }
  // Added to the caller's value, so the caller must start count at 0.
  count = static_cast<std::int16_t>(count + std::min(total, kMessageLines));
  status = 0;
  HLPCLOSE(file, status);
}

}  // namespace ts
