/*
 * Does arithmetic and formatting on day serials, the common form between date texts and calendar
 * parts. Texts become serials through DAYSERIAL, and DATEADD and DATESUB turn the result back
 * through SERTODATE. The part and format routines split a serial through the two parts overloads,
 * one for 32-bit serials and one for amounts, and names are cut from fixed-width tables by slot.
 * No state is kept between calls, but DATEFMT rewrites the caller's picture.
 */
#include "common/dates.h"

#include <cstdlib>

#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Each name is padded to nine characters because slot finds an entry by multiplication; one name
// of another width would shift all the later ones.
constexpr std::string_view kWeekdayNames =
    "Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday ";
constexpr std::string_view kMonthNames =
    "January  February March    April    May      June     July     August   SeptemberOctober  "
    "November December ";
constexpr std::string_view kMonthAbbrevs = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Slot n (from 1) of a table of fixed-width names; a slot outside the table is error 5, as the
// run time's MID$ with a start before the text reports it.
std::string_view slot(std::string_view table, int n, std::size_t width) {
  // The upper bound is tested before the cut: month 13 at width 9 would need 117 characters of a
  // table of 108, so it raises the error.
  if (n < 1 || static_cast<std::size_t>(n) * width > table.size()) raise_error(5);
  return table.substr(static_cast<std::size_t>(n - 1) * width, width);
}

struct Parts {
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
};

Parts parts(std::int32_t serial) {
  Parts p;
  SERTOMDY(serial, p.month, p.day, p.year);
  return p;
}

Parts parts(Amount serial) {
  Parts p;
  NUMSERMDY(serial, p.month, p.day, p.year);
  return p;
}

std::string shifted(std::string_view date, std::int64_t days) {
  // DAYSERIAL may zero-fill its argument, so it is given a copy and the caller's text stays as it
  // was.
  std::string text(date);
  // The sum is formed in 64 bits, so it cannot wrap before to_int32 receives it.
  return SERTODATE(to_int32(DAYSERIAL(text) + days));
}

}  // namespace

std::string DATEADD(std::string_view date, std::int16_t days) {
  return shifted(date, days);
}
std::string DATESUB(std::string_view date, std::int16_t days) {
  return shifted(date, -days);
}

std::int32_t DAYSBETWEEN(std::string_view date1, std::string_view date2) {
  // An empty text has serial 0, so without this test a missing date would count about 2.4 million
  // days against a real one.
  if (BLANKTEST(date1) || BLANKTEST(date2)) return 0;
  std::string first(date1.substr(0, 6));
  std::string second(date2.substr(0, 6));
  const std::int64_t diff = static_cast<std::int64_t>(DAYSERIAL(first)) - DAYSERIAL(second);
  return to_int32(diff < 0 ? -diff : diff);
}

std::int16_t WEEKDAYNO(std::int32_t serial) {
  // The 3 aligns the remainder with the weekday: 1 January 1995, a Sunday, is 2449732, and 2449735
  // leaves 1. Saturday leaves 0, which the next line turns into 7.
  const auto rest = static_cast<std::int16_t>((static_cast<std::int64_t>(serial) + 3) % 7);
  return rest == 0 ? std::int16_t{7} : rest;
}

std::string WEEKDAYNAME(std::int32_t serial) {
  return LTRIM(slot(kWeekdayNames, WEEKDAYNO(serial), 9));
}

std::int16_t SERDAY(std::int32_t serial) {
  return parts(serial).day;
}
std::int16_t SERMONTH(std::int32_t serial) {
  return parts(serial).month;
}
std::int16_t SERYEAR(std::int32_t serial) {
  return parts(serial).year;
}

std::string DATEFMT(std::int32_t serial, std::string& picture) {
  if (picture.empty()) picture = "MM/DD/YY";
  // Upper-casing comes before the field tests below, which look for capital letters only.
  picture = UCASE(picture);
  const auto [month, day, year] = parts(serial);
  const auto has = [&](std::string_view part) { return picture.find(part) != std::string::npos; };

  const std::string month_text = has("MM") ? std::to_string(month) : std::string();
  const std::string day_text = has("DD") ? std::to_string(day) : std::string();
  std::string year_text;
  // A longer run of Y overrides a shorter one, so the order of these tests matters. For 1995, "Y"
  // gives 5, padded to 05, "YY" gives 95 and "YYYY" gives 1995; for 2001, "YY" gives 101.
  if (has("Y")) year_text = RIGHT(std::to_string(year), 1);
  if (has("YY")) year_text = std::to_string(static_cast<long>(year) - 1900);
  if (year_text.size() == 1) year_text.insert(0, 1, '0');
  if (has("YYYY")) year_text = std::to_string(year);

  std::string separator;
  // The first separator found in the picture serves both gaps, so "MM/DD-YY" puts a slash in each;
  // a picture without one runs the fields together.
  const std::size_t at = picture.find_first_of("\\/-., ");
  if (at != std::string::npos) separator = picture.substr(at, 1);

  std::string result = month_text;
  // A separator is added only between fields that are present, so "MM/YY" gives "1/95" for January
  // 1995, with a single slash.
  if (!month_text.empty() && (!day_text.empty() || !year_text.empty())) result += separator;
  result += day_text;
  if (!day_text.empty() && !year_text.empty()) result += separator;
  result += year_text;
  return result;
}

std::string DATELONG(std::int32_t serial) {
  const auto [month, day, year] = parts(serial);
  std::string day_text = std::to_string(day);
  if (day_text.size() == 1) day_text.insert(0, 1, '0');
  return std::string(slot(kMonthAbbrevs, month, 3)) + " " + day_text + ", " + std::to_string(year);
}

std::string SERMONNAME(std::int32_t serial) {
  return std::string(slot(kMonthNames, SERMONTH(serial), 9));
}

Amount NUMDATESER(Amount date) {
  const std::int64_t n = CLNG(date);
  // Plain division copes with a missing leading zero: 10595 gives month 1, day 105 - 100 = 5 and
  // year 1900 + (10595 - 10500) = 1995.
  const std::int64_t month = n / 10000;
  const std::int64_t day = n / 100 - month * 100;
  const std::int64_t year = 1900 + (n - (month * 10000 + day * 100));
  return Amount::from_double(date_math::serial_of(
      static_cast<double>(month), static_cast<double>(day), static_cast<double>(year)));
}

void NUMSERMDY(Amount serial, std::int16_t& month, std::int16_t& day, std::int16_t& year) {
  // The serial goes to the split as a double, without the narrowing to 32 bits that SERTOMDY would
  // need.
  const date_math::Mdy p = date_math::parts_of(serial.to_double());
  month = CINT(p.month);
  day = CINT(p.day);
  year = CINT(p.year);
}

Amount NUMSERDAY(Amount serial) {
  return Amount(parts(serial).day);
}
Amount NUMSERMONTH(Amount serial) {
  return Amount(parts(serial).month);
}
Amount NUMSERYEAR(Amount serial) {
  return Amount(parts(serial).year);
}

}  // namespace ts
