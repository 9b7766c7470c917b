/*
 * Terminates a text with NUL, rejecting an inner NUL because C-style readers would stop there.
 */
#include "common/asciiz.h"

namespace ts {

std::string ASCIIZ(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return {};
  std::string result(text);
  result.push_back('\0');
  return result;
}

}  // namespace ts
