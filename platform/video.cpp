/*
 * Puts text on the shared screen through Screen::print_at and keeps no state of its own.
 */
#include "platform/video.h"

#include "platform/screen.h"

namespace ts {

void FPRINT(std::string_view text, std::uint8_t attr) {
  Screen& s = screen();
  s.print_at(s.cursor_row(), s.cursor_col(), text, attr);
}

void show_lines(int top, int left, int rows, int width, std::span<const std::string> lines,
                std::size_t first, int column, std::uint8_t attr) {
  if (width <= 0) return;
  const std::size_t offset = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  for (int k = 0; k < rows; ++k) {
    // Starting from blanks wipes what the row showed before when the line is short or absent.
    std::string text(static_cast<std::size_t>(width), ' ');
    const std::size_t i = first + static_cast<std::size_t>(k);
    // The offset is tested first because substr throws when it lies past the end.
    if (i < lines.size() && offset < lines[i].size()) {
      const std::string_view part = std::string_view(lines[i]).substr(offset, text.size());
      text.replace(0, part.size(), part);
    }
    screen().print_at(top + k, left, text, attr);
  }
}

std::string show_library_message(int number) {
  std::string text;
  switch (number) {
    case 14:
      text = "Out of memory";
      break;
    default:
      text = "Library message " + std::to_string(number);
      break;
  }
  text = " " + text + " ";
  // Centres the text: message 14 has 15 characters with its blanks, so it starts at 41 - 7 = 34.
  const int col = 41 - static_cast<int>(text.size()) / 2;
  screen().print_at(kScreenRows, col, text, 0x70);
  return text;
}

}  // namespace ts
