#include "common/dates.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"

namespace ts {

namespace {

// The serial of a valid MMDDYY date; 0 for a blank or invalid text.
std::int32_t serial_of_text(std::string_view date) {
  std::string text = TRIM(date);
  if (text.empty() || DATEVALID(text) != -1) return 0;
  return DAYSERIAL(text);
}

std::int32_t serial_of(std::int32_t month, std::int32_t day, std::int32_t year) {
  return static_cast<std::int32_t>(date_math::serial_of(month, day, year));
}

}  // namespace

std::string next_year_date(std::string_view date) {
  const std::int32_t serial = serial_of_text(date);
  if (serial <= 0) return {};
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
  SERTOMDY(serial, month, day, year);
  const bool month_end = SERMONTH(serial + 1) != month;
  // The last day of the same month one year on (month 13 rolls into January).
  const std::int32_t last_day = SERDAY(serial_of(month + 1, 1, year + 1) - 1);
  const std::int32_t new_day = month_end || day > last_day ? last_day : day;
  return SERTODATE(serial_of(month, new_day, year + 1));
}

std::string day_after(std::string_view date) {
  const std::int32_t serial = serial_of_text(date);
  if (serial <= 0) return {};
  return SERTODATE(serial + 1);
}

}  // namespace ts
