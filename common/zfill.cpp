/*
 * Turns an amount into fixed-width text, cutting or filling on the left.
 */
#include "common/zfill.h"

#include "platform/number_text.h"

namespace ts {

std::string ZFILL(Amount value, std::int16_t width) {
  const std::string s = decimal_text(value);
  const long w = width < 0 ? 0 : width;
  if (static_cast<std::size_t>(w) < s.size())
    return s.substr(s.size() - static_cast<std::size_t>(w));
  // Filling here would put the zeros in front of the minus sign.
  if (value < Amount()) return s;
  return std::string(static_cast<std::size_t>(w) - s.size(), '0') + s;
}

}  // namespace ts
