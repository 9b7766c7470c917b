/*
 * Reads flags by their first character; true is -1, all bits set, so that bitwise NOT turns it
 * into 0.
 */
#include "calc/shared/shared.h"

namespace ts {

std::int16_t ISYES(std::string_view flag) {
  if (flag.empty()) return 0;
  return (flag.front() == 'Y' || flag.front() == '1') ? std::int16_t{-1} : std::int16_t{0};
}

std::int16_t ISSET(std::string_view value) {
  if (value.empty()) return 0;
  return (value.front() != ' ' && value.front() != '0') ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace ts
