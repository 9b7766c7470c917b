#include "common/calc_helpers.h"

#include <cmath>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// The whole-number value of an entered text; a number beyond 32 bits reads as 0, as any other
// unreadable text does, so that a huge entry does not stop a calculation.
Amount whole_value(std::string_view text) {
  return Amount(whole_number(text).value_or(0));
}

}  // namespace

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
  if (text.empty() || text.front() == ' ' || text.front() == '\0') return fallback;
  return whole_value(text);
}

void SUMVARS(Amount& total, std::string_view type, std::int16_t first, std::int16_t last,
             std::int16_t& step) {
  total = Amount();
  if (step == 0) step = 1;
  // The index stays within first..last, so it fits the 16-bit index of GETVAR.
  for (std::int32_t index = first; step > 0 ? index <= last : index >= last; index += step)
    total += whole_value(GETVAR(type, static_cast<std::int16_t>(index)));
}

void SPLITOWNER(std::int16_t owner, Amount amount, Amount& part1, Amount& part2) {
  part1 = Amount();
  part2 = Amount();
  if (state().PERSONS != 2 || owner == ' ' || owner == 'T') {
    part1 = amount;
  } else if (owner == 'S') {
    part2 = amount;
  } else {
    part1 = Amount::from_double(std::floor(amount.to_double() / 2.0 + 0.5));
    part2 = amount - part1;
  }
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
