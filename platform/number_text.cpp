#include "platform/number_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/decimal_digits.h"
#include "platform/integers.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

constexpr int kOverflow = 6;

__extension__ typedef __int128 Wide;

// Magnitude `scaled` / 10^places as text: trailing zeros and a bare point dropped, no 0 before
// the point.
std::string plain_magnitude(UWide scaled, int places) {
  std::string digits = decimal_digits(scaled);
  if (digits.size() <= static_cast<std::size_t>(places))
    digits.insert(0, static_cast<std::size_t>(places) - digits.size() + 1, '0');
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
  std::string fraction = digits.substr(whole.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (whole == "0" && !fraction.empty()) whole.clear();
  return fraction.empty() ? whole : whole + "." + fraction;
}

UWide magnitude(std::int64_t value) {
  return value < 0 ? static_cast<UWide>(-static_cast<Wide>(value)) : static_cast<UWide>(value);
}

// Up to 15 significant digits; exponent form ("1D+20", "-1.5D-12") when the plain form would not
// show the value in 15 digits.
std::string double_magnitude(double value) {
  if (value == 0.0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string text = buffer;  // d.dddddddddddddde[+-]XX
  std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  auto significant = static_cast<int>(mantissa.size());
  if (exponent >= 15 || exponent < -(16 - significant)) {
    std::string out = mantissa.substr(0, 1);
    if (significant > 1) out.append(".").append(mantissa, 1);
    char exp_text[16];
    std::snprintf(exp_text, sizeof exp_text, "D%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return out + exp_text;
  }
  if (exponent < 0) {
    std::string out = ".";
    out.append(static_cast<std::size_t>(-exponent - 1), '0').append(mantissa);
    return out;
  }
  auto whole_digits = static_cast<std::size_t>(exponent + 1);
  if (mantissa.size() <= whole_digits)
    return mantissa + std::string(whole_digits - mantissa.size(), '0');
  return mantissa.substr(0, whole_digits) + "." + mantissa.substr(whole_digits);
}

// STR$'s sign place ("-" or a blank) before a magnitude. Built by appending: GCC 12 warns
// falsely (-Wrestrict) on a literal prepended to a temporary string.
std::string with_sign(bool negative, std::string_view magnitude) {
  std::string out(1, negative ? '-' : ' ');
  out.append(magnitude);
  return out;
}

// The characters of the leading number of a text, blanks removed: sign, digits, point, exponent.
struct Scanned {
  bool negative = false;
  std::string whole;
  std::string fraction;
  bool has_exponent = false;
  std::string number;  // for strtod
};

Scanned scan_number(std::string_view text) {
  Scanned s;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  };
  auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  skip();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    s.negative = text[i] == '-';
    ++i;
  }
  for (skip(); digit(); skip()) s.whole += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (skip(); digit(); skip()) s.fraction += text[i++];
  }
  if (s.negative) s.number += '-';
  s.number.append(s.whole.empty() ? "0" : s.whole).append(".").append(s.fraction).append("0");
  if (i < text.size() && (s.whole.size() + s.fraction.size()) > 0 &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    skip();
    std::string exponent;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) exponent += text[i++];
    std::string exp_digits;
    for (skip(); digit(); skip()) exp_digits += text[i++];
    if (!exp_digits.empty()) {
      s.has_exponent = true;
      s.number.append("e").append(exponent).append(exp_digits);
    }
  }
  return s;
}

constexpr int kExactDigits = 15;

// A leading number of at most 15 digits and no exponent, read as scan_number reads it, without
// building its text: its digits as one whole number and how many of them follow the point.
struct ShortNumber {
  bool negative = false;
  std::int64_t digits = 0;
  int places = 0;
};

std::optional<ShortNumber> short_digits(std::string_view text) {
  std::size_t i = 0;
  const auto skip = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  };
  const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  skip();
  ShortNumber n;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative = text[i++] == '-';
  int count = 0;
  const auto take = [&](bool fraction) {
    for (skip(); digit(); skip()) {
      if (++count > kExactDigits) return false;
      n.digits = n.digits * 10 + (text[i++] - '0');
      if (fraction) ++n.places;
    }
    return true;
  };
  if (!take(false)) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!take(true)) return std::nullopt;
  }
  if (i < text.size() && count > 0 &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd'))
    return std::nullopt;
  return n;
}

// The value of a short number: its digits are exact in a double and so is the power of ten, so
// their quotient is the correctly rounded value strtod gives. std::nullopt for any other text.
std::optional<double> short_number(std::string_view text) {
  const std::optional<ShortNumber> n = short_digits(text);
  if (!n) return std::nullopt;
  static constexpr std::array<double, kExactDigits + 1> kPowers = {
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double value =
      static_cast<double>(n->digits) / kPowers[static_cast<std::size_t>(n->places)];
  return n->negative ? -value : value;
}

// A short number of at most four decimals as an amount: exact, so nothing is rounded;
// std::nullopt for any other text and for an amount out of range (the long way raises it).
std::optional<Amount> short_amount(std::string_view text) {
  constexpr int kPlaces = 4;
  const std::optional<ShortNumber> n = short_digits(text);
  if (!n || n->places > kPlaces) return std::nullopt;
  std::int64_t scale = 1;
  for (int k = n->places; k < kPlaces; ++k) scale *= 10;
  if (n->digits > std::numeric_limits<std::int64_t>::max() / scale) return std::nullopt;
  const std::int64_t raw = n->digits * scale;
  return Amount::from_raw(n->negative ? -raw : raw);
}

}  // namespace

std::string str_of_integer(std::int64_t value) {
  return with_sign(value < 0, decimal_digits(magnitude(value)));
}

std::string STR(Amount value) {
  return with_sign(value.raw() < 0, plain_magnitude(magnitude(value.raw()), 4));
}

std::string STR(double value) {
  if (std::isnan(value) || std::isinf(value)) raise_error(kOverflow, "number out of range");
  return with_sign(value < 0, double_magnitude(std::fabs(value)));
}

std::string decimal_text(Amount value) {
  return STR(value).substr(value.raw() < 0 ? 0 : 1);
}
std::string decimal_text(double value) {
  return STR(value).substr(value < 0 ? 0 : 1);
}

std::string NUMSTR(std::int64_t value) {
  return str_of_integer(value).substr(value < 0 ? 0 : 1);
}

std::string print_number(Amount value) {
  return STR(value) + ' ';
}
std::string print_number(double value) {
  return STR(value) + ' ';
}
std::string write_number(Amount value) {
  return decimal_text(value);
}
std::string write_text(std::string_view text) {
  return '"' + std::string(text) + '"';
}

double VAL(std::string_view text) {
  if (const std::optional<double> value = short_number(text)) return *value;
  Scanned s = scan_number(text);
  double value = std::strtod(s.number.c_str(), nullptr);
  if (std::isinf(value)) raise_error(kOverflow, "number out of range");
  return value;
}

Amount val_amount(std::string_view text) {
  if (const std::optional<Amount> value = short_amount(text)) return *value;
  Scanned s = scan_number(text);
  if (s.has_exponent) return Amount::from_double(VAL(text));
  std::string whole = s.whole;
  while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
  if (whole.size() > 16) raise_error(kOverflow, "amount out of range");
  Wide scaled = 0;
  for (char c : whole) scaled = scaled * 10 + (c - '0');
  std::string fraction = s.fraction;
  for (std::size_t k = 0; k < 4; ++k)
    scaled = scaled * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
  // Halves to even on the digits beyond the fourth.
  if (fraction.size() > 4) {
    char first = fraction[4];
    bool rest_nonzero = fraction.find_first_not_of('0', 5) != std::string::npos;
    if (first > '5' || (first == '5' && (rest_nonzero || scaled % 2 != 0))) ++scaled;
  }
  if (s.negative) scaled = -scaled;
  if (scaled > std::numeric_limits<std::int64_t>::max() ||
      scaled < std::numeric_limits<std::int64_t>::min())
    raise_error(kOverflow, "amount out of range");
  return Amount::from_raw(static_cast<std::int64_t>(scaled));
}

std::optional<std::int32_t> whole_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) value = -value;
  if (value >= kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t TEXTTOLONG(std::string_view text) {
  const std::optional<std::int32_t> value = whole_number(text);
  if (!value) raise_error(kOverflow, "whole number out of range");
  return *value;
}

std::int16_t TEXTTOINT(std::string_view text) {
  return to_int16(TEXTTOLONG(text));
}

}  // namespace ts
