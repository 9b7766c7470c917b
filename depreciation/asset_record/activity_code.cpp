/*
 * Packs a letter and a 16-bit number into three bytes: 'A' with 258 gives 'A', 2, 1.
 */
#include "depreciation/asset_record/asset_record.h"

namespace ts {

std::string activity_code(char letter, std::uint16_t instance) {
  std::string code(1, letter);
  code += static_cast<char>(instance & 0xFF);
  code += static_cast<char>(instance >> 8);
  return code;
}

}  // namespace ts
