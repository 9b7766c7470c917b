// MONTHNAME and MONTHABBR: the month names of the letters.
#include <string_view>

#include "platform/strings.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr std::string_view kMonths =
    "January  February March    April    May      June     July     August   September"
    "October  November December ";

}  // namespace

std::string MONTHNAME(std::int16_t month) {
  if (month < 1 || month > 12) return {};
  return RTRIM(kMonths.substr(static_cast<std::size_t>(9 * (month - 1)), 9));
}

std::string MONTHABBR(std::int16_t month) {
  return MONTHNAME(month).substr(0, 3);
}

}  // namespace ts
