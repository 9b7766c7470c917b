// Scaling an amount between a short tax year and a full year. Both leave the amount unchanged
// for 0 months or 12 and more; the factor and the product are formed in floating point, taken to
// four decimals and rounded to whole units.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/amount.h"

namespace ts {

Amount ANNUALIZE(Amount amount, std::int16_t months);
Amount DEANNUALIZE(Amount amount, std::int16_t months);

// Months of the tax year from its first and last day (MMDDYY texts): from the first month to the
// last, counting on into the next year when the last month comes earlier; a year that begins and
// ends in the same month is 12 months when it spans more than 360 days, else 1. Blank dates give 1.
std::int16_t tax_year_months(std::string_view first_day, std::string_view last_day);

}  // namespace ts
