// Decimal digits of a wide unsigned magnitude, shared by the number-text and picture routines.
#pragma once

#include <string>

namespace ts {

__extension__ typedef unsigned __int128 UWide;

inline std::string decimal_digits(UWide value) {
  std::string out;
  do {
    out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return out;
}

}  // namespace ts
