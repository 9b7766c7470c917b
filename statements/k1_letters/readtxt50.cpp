/*
 * Reads the first 50 lines of a text file as one block.
 */
#include "statements/k1_letters/k1_letters.h"

namespace ts {

void READTXT50(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count) {
  read_text_block(file, lines, count, 1, 50);
}

}  // namespace ts
