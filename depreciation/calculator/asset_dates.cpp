// The dates of ASSETDEPR and its rounding of amounts.
#include <algorithm>
#include <string>

#include "depreciation/calculator/calculator.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace {
std::int32_t part(std::string_view text) {
  return CLNG(VAL(text));
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
// Two digits as their number, without the text VAL would read them from.
std::int32_t two_digits(std::string_view text) {
  return (text[0] - '0') * 10 + (text[1] - '0');
}
}  // namespace

WideDate widen_date(std::string_view mmddyy) {
  // Six plain digits take the short path: "031593" gives 3, 15 and 1993, while "070420" gives 2020
  // because 20 is below 21.
  if (mmddyy.size() >= 6 && std::all_of(mmddyy.begin(), mmddyy.begin() + 6, digit)) {
    const std::int32_t yy = two_digits(mmddyy.substr(4));
    return {two_digits(mmddyy), two_digits(mmddyy.substr(2)), (yy < 21 ? 2000 : 1900) + yy};
  }
  // No date (blanks): month and day 0, the year "20" and the blank year.
  if (mmddyy.substr(0, 6).find_first_not_of(' ') == std::string_view::npos) return {0, 0, 20};
  // Other text is read by position through VAL, so " 31593" still gives 3, 15 and 1993; the
  // padding keeps the later cuts in range.
  std::string text(mmddyy.substr(0, 6));
  text.resize(6, ' ');
  const std::string_view yy = std::string_view(text).substr(4, 2);
  const std::string year = (VAL(yy) < 21 ? "20" : "19") + std::string(yy);
  return {part(text.substr(0, 2)), part(text.substr(2, 2)), part(year)};
}

std::int32_t WideDate::number() const {
  // The falling weights make these numbers compare in date order, and the 64-bit sum cannot wrap
  // before to_int32 takes it.
  return to_int32(static_cast<std::int64_t>(year) * 10000 + static_cast<std::int64_t>(month) * 100 +
                  day);
}

std::string shown_date(std::string_view mmddyy, std::string_view separator) {
  std::string text(mmddyy.substr(0, 6));
  text.resize(6, ' ');
  std::string out;
  out.reserve(6 + 2 * separator.size());
  out.append(text, 0, 2).append(separator).append(text, 2, 2).append(separator).append(text, 4, 2);
  if (out[0] == '0') out[0] = ' ';
  return out;
}

// Months count from the one after the tax year's closing month. With a year ending in June 1994, a
// March 1994 disposal gives (12 - 6) + 3 = 9 and a September 1993 one gives 9 - 6 = 3. When false
// is returned, months is left untouched.
bool disposal_months(const CallDates& d, float& months) {
  const WideDate& disp = d.disposed;
  const WideDate& end = d.year_end;
  if (disp.year == end.year && end.month >= disp.month) {
    months = static_cast<float>((12 - end.month) + disp.month);
    return true;
  }
  if (disp.year + 1 == end.year && end.month < disp.month) {
    months = static_cast<float>(disp.month - end.month);
    return true;
  }
  return false;
}

Amount to_cents(Amount x) {
  return round_half_up(x, 2);
}

Amount times_rate(Amount x, double rate) {
  // The product is formed in double first, so the rate is not cut to an amount's decimals before
  // multiplying.
  return Amount::from_double(x.to_double() * rate);
}

}  // namespace ts
