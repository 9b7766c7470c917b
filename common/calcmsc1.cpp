/*
 * Supplies small stateless sums for calculations: differences and minimums floored at zero, a
 * maximum, an entered amount or its default, and the fields of a date text.
 */
#include "common/calcmsc1.h"

#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

Amount POSDIFF(Amount a, Amount b) {
  const Amount d = a - b;
  return d < Amount() ? Amount() : d;
}

Amount POSMIN(Amount a, Amount b) {
  const Amount m = a < b ? a : b;
  return m < Amount() ? Amount() : m;
}

Amount MAXOF(Amount a, Amount b) {
  return a > b ? a : b;
}

Amount VALORDEF(std::string_view text, Amount fallback) {
  // Only the first character is tested, so " 12" gives the fallback, while "0" is converted and
  // gives 0.
  if (text.empty() || text.front() == ' ' || text.front() == '\0') return fallback;
  return Amount(TEXTTOLONG(text));
}

std::int16_t MMDDYYMON(std::string_view date) {
  return TEXTTOINT(MIDTEXT(date, 1, 2));
}
std::int16_t MMDDYYDAY(std::string_view date) {
  return TEXTTOINT(MIDTEXT(date, 3, 2));
}
std::int16_t MMDDYYYR(std::string_view date) {
  return TEXTTOINT(MIDTEXT(date, 5, 2));
}

}  // namespace ts
