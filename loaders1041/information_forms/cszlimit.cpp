// CSZLIMIT: a city-state-ZIP line that fits its field.
#include <algorithm>

#include "common/name_format.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/strings.h"

namespace ts {

// Gives up detail in steps: the full line, then a five-character ZIP, then a shortened city.
// Widths of 11 or less drop the city at once, and width 0 means no limit.
std::string CSZLIMIT(std::string_view city, std::string_view state, std::string_view zip,
                     std::int16_t width) {
  const std::string line = CSZ(city, state, zip);
  if (width == 0) return line;
  const std::string zip5 = LEFTTEXT(zip, 5);
  if (width >= 9 && width <= 11) return RIGHTTEXT(CSZ("", state, zip5), 9);
  if (width <= 8) return RIGHTTEXT(CSZ("", state, zip5), width);
  if (static_cast<std::int64_t>(line.size()) <= width) return line;
  const std::string shorter = CSZ(city, state, zip5);
  if (static_cast<std::int64_t>(shorter.size()) <= width) return shorter;
  // The city loses exactly the excess: a 20-character city in a 30-character line for width 26
  // keeps 20 + 26 - 30 = 16.
  const std::int64_t keep = static_cast<std::int64_t>(TRIM(city).size()) + width -
                            static_cast<std::int64_t>(shorter.size());
  return CSZ(LEFTTEXT(city, std::max<std::int64_t>(keep, 0)), state, zip5);
}

}  // namespace ts
