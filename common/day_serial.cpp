/*
 * Converts between date texts, calendar parts and day serials. DAYSERIAL pads the text, picks the
 * fields by its length and calls serial_of; in the other direction SERTOMDY rounds what parts_of
 * computes and SERTODATE joins the fields. DATEVALID depends on the two directions agreeing,
 * because parts out of range roll over and come back as a different text.
 */
#include "common/dates.h"

#include <cmath>

#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace date_math {

namespace {
// The run time held these constants in single precision.
constexpr double kMonthShift = static_cast<double>(2.85f);
constexpr double kYearShift = static_cast<double>(0.2f);
constexpr double kMonthLength = static_cast<double>(30.6f);
}  // namespace

double serial_of(double month, double day, double year) {
  // The shift places January and February in the preceding year, so a leap day ends its counting
  // year. For 1 January 1995, x is about 1994.85 and ix is 1994; the nested floors give 728617,
  // and adding 1721115 gives 2449732.
  const double x = year + (month - kMonthShift) / 12.0;
  const double ix = std::floor(x);
  return std::floor(std::floor(std::floor(367.0 * x) - ix - 0.75 * ix + day) - 1.5) + 1721115.0;
}

Mdy parts_of(double serial) {
  // Traced for 2449732: t is 728615, yy 1994, dd 307, mm 10 and day 1, which the last step turns
  // into January 1995.
  const double t = serial - 1721119.0 + 2.0;
  const double yy = std::floor((t - kYearShift) / 365.25);
  const double dd = t - std::floor(365.25 * yy);
  const double mm = std::floor((dd - 0.5) / kMonthLength);
  const double day = std::floor(dd - kMonthLength * mm + 0.5);
  // Here mm counts from March as 0, so 10 and 11 are January and February of the following
  // calendar year.
  if (mm > 9) return {mm - 9, day, yy + 1};
  return {mm + 3, day, yy};
}

}  // namespace date_math

namespace {

// CINT(VAL(field)) of a date field; two digits, the common case, read directly.
std::int16_t whole_field(std::string_view field) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (field.size() == 2 && digit(field[0]) && digit(field[1]))
    return static_cast<std::int16_t>(10 * (field[0] - '0') + (field[1] - '0'));
  return CINT(VAL(field));
}

}  // namespace

std::int32_t DAYSERIAL(std::string& date) {
  const std::size_t len = date.size();
  // Puts back lost leading zeros, so "10595" becomes "010595"; DATEVALID then compares against
  // this padded text.
  if (len >= 1 && len <= 5) date.insert(0, 6 - len, '0');
  std::size_t day_at = 0;
  std::size_t year_at = 0;
  std::size_t year_width = 2;
  switch (date.size()) {
    case 6:
      day_at = 2;
      year_at = 4;
      break;
    case 8:
      day_at = 3;
      year_at = 6;
      break;
    case 10:
      day_at = 3;
      year_at = 6;
      year_width = 4;
      break;
    default:
      return 0;
  }
  const std::string_view text = date;
  const std::int16_t month = whole_field(text.substr(0, 2));
  const std::int16_t day = whole_field(text.substr(day_at, 2));
  double year = whole_field(text.substr(year_at, year_width));
  if (year_width == 2) year += 1900;
  return CLNG(date_math::serial_of(month, day, year));
}

void SERTOMDY(std::int32_t serial, std::int16_t& month, std::int16_t& day, std::int16_t& year) {
  const date_math::Mdy p = date_math::parts_of(serial);
  month = CINT(p.month);
  day = CINT(p.day);
  year = CINT(p.year);
}

std::string SERTODATE(std::int32_t serial) {
  if (serial == 0) return {};
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
  SERTOMDY(serial, month, day, year);
  auto field = [](long value) {
    std::string s = std::to_string(value);
    if (s.size() == 1) s.insert(0, 1, '0');
    return s;
  };
  return field(month) + field(day) + field(static_cast<long>(year) - 1900);
}

std::int16_t DATEVALID(std::string& date) {
  const std::int32_t serial = DAYSERIAL(date);
  // "023095" rolls over to 2 March and comes back as "030295", so it is rejected.
  return SERTODATE(serial) == date ? -1 : 0;
}

}  // namespace ts
