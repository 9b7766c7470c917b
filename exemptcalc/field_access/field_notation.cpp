/*
 * Turns field text into amounts, numbers and flags, and rounds results to whole numbers. Each
 * field reader goes back to GETNFLD, so nothing is cached and a field past the end reads as empty
 * text or 0. Results that must fit 32 bits raise error 6 when they do not, rather than wrapping.
 */
#include <cmath>
#include <limits>

#include "exemptcalc/field_access/field_notation.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

std::string field_text(int file, std::int32_t field) {
  return GETNFLD(file, field);
}

Amount field_amount(int file, std::int32_t field) {
  return Amount::from_double(field_number(file, field));
}

double field_number(int file, std::int32_t field) {
  return VAL(GETNFLD(file, field));
}

bool field_filled(int file, std::int32_t field) {
  return !GETNFLD(file, field).empty();
}

std::int16_t YESFLAG(std::string_view text) {
  const std::string t = TRIM(text);
  return (t == "Y" || t == "y" || t == "1") ? -1 : 0;
}

Form990Results make_form990_results() {
  return Form990Results(kForm990LastCell);
}

Amount nearest(Amount x) {
  return round_whole(x);
}

Amount nearest(double x) {
  return round_whole(Amount::from_double(x));
}

std::int32_t long_result(std::int64_t x) {
  if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
    raise_error(6);
  return static_cast<std::int32_t>(x);
}

std::int32_t whole(double x) {
  const double r = std::floor(x + 0.5);
  // Written as a negated range test so that a NaN, for which both comparisons are false, also
  // raises the error.
  if (!(r >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
        r <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
    raise_error(6);
  return static_cast<std::int32_t>(r);
}

std::int32_t whole(Amount x) {
  // Rounding first leaves a multiple of kScale, so the integer division loses nothing.
  return long_result(round_whole(x).raw() / Amount::kScale);
}

Amount at_rate(Amount amount, double rate) {
  return Amount::from_double(amount.to_double() * rate);
}

}  // namespace ts
