#include "statements/k1_letters/k1_letters.h"

namespace ts {

void READTXT15(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count,
               std::int16_t block) {
  read_text_block(file, lines, count, 15 * (static_cast<std::int64_t>(block) - 1) + 1, 15);
}

}  // namespace ts
