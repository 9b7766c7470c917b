/*
 * Derives the four due dates by adding fixed month offsets to a base month in the year after the
 * tax year's start, then moving weekend dates to Monday.
 */
#include "calc/form1120/estimated_tax_plan.h"

#include <string>

#include "common/dates.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kSaturday = 7;
constexpr int kSunday = 1;

std::string two_digits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::array<std::int32_t, 4> installment_due_dates(std::string_view first_day,
                                                  std::string_view last_day) {
  std::array<std::int32_t, 4> dates{};
  std::string first = RTRIM(first_day);
  const std::int32_t start = DAYSERIAL(first);
  if (start == 0) return dates;

  std::int16_t start_month = 0, start_day = 0, start_year = 0;
  SERTOMDY(start, start_month, start_day, start_year);
  const int base = DAYSBETWEEN(first_day, last_day) >= 360 ? start_month : 1;

  constexpr std::array<int, 4> kMonthOffsets = {3, 5, 8, 11};
  for (std::size_t k = 0; k < 4; ++k) {
    int year = start_year + 1;
    // A full year starting in July 2023 has base 7, giving October and December 2024, then months
    // 15 and 18, which wrap to March and June 2025.
    int month = base + kMonthOffsets[k];
    if (month > 12) {
      month -= 12;
      ++year;
    }
    // MM/DD/YYYY keeps the century, which the six-character form would lose from 2000 on.
    std::string text = two_digits(month) + "/15/" + std::to_string(year);
    std::int32_t d = DAYSERIAL(text);
    // Two days on from Saturday is already Monday, so the Sunday test below doesn't move the date
    // again.
    if (WEEKDAYNO(d) == kSaturday) d += 2;
    if (WEEKDAYNO(d) == kSunday) d += 1;
    dates[k] = d;
  }
  return dates;
}

}  // namespace ts
