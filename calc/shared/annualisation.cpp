/*
 * Scales amounts between a short tax year and twelve months, and counts a year's months from its
 * two dates. Both scalings share the full_year test and round to whole units.
 */
#include "calc/shared/shared.h"

#include <string>

#include "common/dates.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Zero months counts as full, which also keeps ANNUALIZE from dividing by zero.
bool full_year(std::int16_t months) {
  return months == 0 || months >= 12;
}

Amount scaled(Amount amount, double factor) {
  return round_whole(Amount::from_double(amount.to_double() * factor));
}

}  // namespace

Amount ANNUALIZE(Amount amount, std::int16_t months) {
  if (full_year(months)) return amount;
  return scaled(amount, 12.0 / static_cast<double>(months));
}

Amount DEANNUALIZE(Amount amount, std::int16_t months) {
  if (full_year(months)) return amount;
  return scaled(amount, static_cast<double>(months) / 12.0);
}

std::int16_t tax_year_months(std::string_view first_day, std::string_view last_day) {
  // A return whose dates were left out is taken as a full year, not as a year of one month.
  if (BLANKTEST(first_day) && BLANKTEST(last_day)) return 12;
  const int first_month = TEXTTOINT(LEFTTEXT(first_day, 2));
  int last_month = TEXTTOINT(LEFTTEXT(last_day, 2));
  // For July to June, 6 becomes 18, and 18 - 7 + 1 gives 12.
  if (last_month < first_month) last_month += 12;
  // Equal months can mean one month or nearly a year: January 15 to January 14 of the next year
  // becomes 12 - 1 + 1 = 12.
  if (last_month == first_month && DAYSBETWEEN(RTRIM(first_day), RTRIM(last_day)) > 360)
    last_month += 11;
  return static_cast<std::int16_t>(last_month - first_month + 1);
}

}  // namespace ts
