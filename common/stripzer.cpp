/*
 * Cuts a text before its first character other than "0": "00120" gives "120".
 */
#include "common/stripzer.h"

namespace ts {

std::string STRIPZER(std::string_view text) {
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

}  // namespace ts
