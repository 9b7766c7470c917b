/*
 * Builds a three-character code from the letter and the instance, low byte first: instance 258
 * gives bytes 2 and 1.
 */
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace ts {

std::string activity_code(char letter, std::uint16_t instance) {
  std::string code(1, letter);
  code += static_cast<char>(instance & 0xFF);
  code += static_cast<char>(instance >> 8);
  return code;
}

}  // namespace ts
