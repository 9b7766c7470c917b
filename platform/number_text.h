// Numbers as the run time writes them and reads them back.
//
// STR form (STR$): a blank for a value of 0 or more, "-" otherwise, then the digits; an amount
// shows up to four decimals with trailing zeros and a bare point dropped and no 0 before the
// point (" .5", "-.25", " 1234.5", " 0"). Decimal text is the same without the leading blank.
// A double shows up to 15 significant digits, and exponent form ("1D+20") beyond that.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

std::string STR(Amount value);
std::string STR(double value);
std::string str_of_integer(std::int64_t value);
template <std::integral I>
std::string STR(I value) {
  return str_of_integer(static_cast<std::int64_t>(value));
}

// The STR form without its leading blank.
std::string decimal_text(Amount value);
std::string decimal_text(double value);

// Helper library: an integer as decimal text without a blank.
std::string NUMSTR(std::int64_t value);
inline std::string LONGTEXT(std::int64_t value) {
  return NUMSTR(value);
}
template <std::integral I>
std::string decimal_text(I value) {
  return NUMSTR(static_cast<std::int64_t>(value));
}

// PRINT # of a number: its STR form followed by one blank (" 12 ", "-.5 ").
std::string print_number(Amount value);
std::string print_number(double value);
template <std::integral I>
std::string print_number(I value) {
  return str_of_integer(static_cast<std::int64_t>(value)) + ' ';
}

// WRITE # items: a number as its decimal text, a text in double quotes; items are joined by ",".
std::string write_number(Amount value);
template <std::integral I>
std::string write_number(I value) {
  return NUMSTR(static_cast<std::int64_t>(value));
}
std::string write_text(std::string_view text);

// VAL: the leading number of the text. Blanks are skipped wherever they stand; an optional sign,
// digits with one point and an exponent ("E" or "D") are read up to the first character that
// cannot continue the number; a text without a number gives 0.
double VAL(std::string_view text);
// The same number read exactly as an amount (four decimals, halves to even); error 6 when it does
// not fit.
Amount val_amount(std::string_view text);

// Helper library whole-number conversions: leading blanks skipped, one "-" or "+", then digits
// with blanks between them skipped, up to the first other character ("1 250" is 1250, "1,250" is
// 1, "12.75" is 12); empty or blank is 0. A value out of the 32-bit (16-bit) range is error 6.
std::int32_t TEXTTOLONG(std::string_view text);
// The same conversion without the error: no value when the number does not fit 32 bits.
std::optional<std::int32_t> whole_number(std::string_view text);
std::int16_t TEXTTOINT(std::string_view text);

}  // namespace ts
