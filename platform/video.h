// The helper library's direct video writes on ts::screen() (all clipped at the screen's edge).
//
//   FPRINT(text, attr)   writes text at the cursor's row and column; the cursor does not move;
//                        an empty text writes nothing
//   show_lines(top, left, rows, width, lines, first, column, attr)
//                        shows lines[first], lines[first + 1], ... on `rows` screen rows from
//                        (top, left), each from its character `column` (1-based horizontal
//                        offset), cut or blank-filled to `width`; rows past the array are blank
//   show_library_message(number)  the helper library's message of that number, on row 25 in
//                        black on white (14 is its out-of-memory message); returns the text
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ts {

void FPRINT(std::string_view text, std::uint8_t attr);

void show_lines(int top, int left, int rows, int width, std::span<const std::string> lines,
                std::size_t first, int column, std::uint8_t attr);

std::string show_library_message(int number);

}  // namespace ts
