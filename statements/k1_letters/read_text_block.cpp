/*
 * Reads a window of lines from a text file into an array that starts out blank, so a missing or
 * short file leaves blank lines.
 */
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

// Lines first to first + size - 1 of the file into lines(1..size).
void read_text_block(std::string_view file, BoundedArray<std::string, 1>& lines,
                     std::int16_t& count, std::int64_t first, std::int16_t size) {
  lines.redim(Bounds(0, size));
  for (std::int16_t i = 1; i <= size; ++i) lines(i).assign(1, ' ');
  if (file_exists(file)) {
    Dos& d = dos();
    const int n = d.free_file();
    d.open(file, FileMode::input, n);
    for (std::int64_t line = 1; line < first + size && !d.eof(n); ++line) {
      std::string text = d.line_input(n);
      if (line >= first) lines(line - first + 1) = std::move(text);
    }
    d.close(n);
  }
  // The count is the last non-blank line, so blank lines in between are included; a wholly blank
  // window leaves the caller's count unchanged.
  for (std::int16_t i = size; i >= 1; --i)
    if (!ISBLANK(lines(i))) {
      count = i;
      return;
    }
}

}  // namespace ts
