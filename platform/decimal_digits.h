// Decimal digits of a wide unsigned magnitude, shared by the number-text and picture routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ts {

__extension__ typedef unsigned __int128 UWide;

// Written from the last digit back into a buffer of the longest value's 39 digits; the wide
// division only for what does not fit 64 bits.
inline std::string decimal_digits(UWide value) {
  std::array<char, 40> buffer{};
  auto* end = buffer.data() + buffer.size();
  auto* p = end;
  while (value > UINT64_MAX) {
    *--p = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  }
  auto low = static_cast<std::uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + static_cast<int>(low % 10));
    low /= 10;
  } while (low != 0);
  return std::string(p, end);
}

}  // namespace ts
