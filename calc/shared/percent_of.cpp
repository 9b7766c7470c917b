#include "calc/shared/shared.h"

#include <cstdint>

namespace ts {

Amount ten_thousandths_of(Amount x, int parts) {
  __extension__ typedef __int128 Wide;
  // x × parts / 10000 is exact in hundred-millionths of a unit; add one half and take the floor.
  const Wide unit = Wide{Amount::kScale} * 10000;
  const Wide shifted = Wide{x.raw()} * parts + unit / 2;
  Wide whole = shifted / unit;
  if (shifted % unit != 0 && shifted < 0) --whole;
  return Amount(static_cast<std::int64_t>(whole));
}

Amount percent_of(Amount x, int percent) {
  return ten_thousandths_of(x, percent * 100);
}

}  // namespace ts
