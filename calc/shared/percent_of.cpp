#include "calc/shared/shared.h"

#include <cstdint>

namespace ts {

Amount percent_of(Amount x, int percent) {
  __extension__ typedef __int128 Wide;
  // x × percent / 100 is exact in millionths of a unit; add one half and take the floor.
  const Wide unit = Wide{Amount::kScale} * 100;
  const Wide shifted = Wide{x.raw()} * percent + unit / 2;
  Wide whole = shifted / unit;
  if (shifted % unit != 0 && shifted < 0) --whole;
  return Amount(static_cast<std::int64_t>(whole));
}

}  // namespace ts
