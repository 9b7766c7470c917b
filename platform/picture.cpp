/*
 * Lays out an amount, an integer or a double in a number picture, and a text in a text picture.
 * The picture is cut into prefix, field and suffix; the value becomes an unsigned integer scaled
 * by a power of ten, is rounded in whole-number arithmetic and split into digit strings, while its
 * sign travels apart until the field is laid out. Doubles or pictures beyond that arithmetic take
 * their digits from printf.
 */
#include "platform/picture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/decimal_digits.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

constexpr int kIllegalCall = 5;
// Limits that keep a double's digits inside 128 bits.
constexpr int kMaxExactExponent = 22;
// A double's 15 digits at exponent 22 scale to below 10^23, and 12 places more to below 10^35; 128
// bits hold about 3.4 * 10^38.
constexpr int kMaxExactPlaces = 12;

// Prefix and suffix are views into the caller's picture, so the field must not outlive it.
struct NumberField {
  std::string_view prefix;
  std::string_view suffix;
  std::size_t width = 0;  // characters of the field
  std::size_t whole_positions = 0;
  int places = 0;
  bool point = false;
  bool separators = false;
  bool zero_blank = false;
};

NumberField parse_number_picture(std::string_view picture) {
  std::size_t start = 0;
  for (; start < picture.size(); ++start) {
    char c = picture[start];
    bool next_is_digit = start + 1 < picture.size() && picture[start + 1] == '#';
    // A "z" or "." opens the field only with a "#" right after it, so in "No. ##" the point stays
    // in the prefix.
    if (c == '#' || ((c == 'z' || c == '.') && next_is_digit)) break;
  }
  if (start == picture.size()) raise_error(kIllegalCall, "picture without a number field");
  NumberField f;
  f.prefix = picture.substr(0, start);
  std::size_t i = start;
  if (picture[i] == 'z') {
    f.zero_blank = true;
    ++f.whole_positions;
    ++i;
  }
  for (; i < picture.size() && (picture[i] == '#' || picture[i] == ','); ++i) {
    if (picture[i] == ',') f.separators = true;
    ++f.whole_positions;
  }
  if (i < picture.size() && picture[i] == '.') {
    f.point = true;
    for (++i; i < picture.size() && picture[i] == '#'; ++i) ++f.places;
  }
  // "z###,." gives width 6, with 5 whole positions and 0 places.
  f.width = i - start;
  f.suffix = picture.substr(i);
  return f;
}

UWide power_of_ten(int n) {
  UWide p = 1;
  for (int k = 0; k < n; ++k) p *= 10;
  return p;
}

// A magnitude as whole digits and exactly `places` decimals.
struct Digits {
  std::string whole;
  std::string fraction;
  bool zero = true;
};

Digits split(UWide scaled, int places) {
  std::string text = decimal_digits(scaled);
  // The padding leaves at least one whole digit: 5 with 2 places becomes "005", split into "0" and
  // "05".
  if (text.size() <= static_cast<std::size_t>(places))
    text.insert(0, static_cast<std::size_t>(places) - text.size() + 1, '0');
  Digits d;
  d.whole = text.substr(0, text.size() - static_cast<std::size_t>(places));
  d.fraction = text.substr(d.whole.size());
  d.zero = scaled == 0;
  return d;
}

// raw / 10^from rounded to `to` decimals, halves away from zero.
Digits round_scaled(UWide raw, int from, int to) {
  if (to >= from) return split(raw * power_of_ten(to - from), to);
  UWide unit = power_of_ten(from - to);
  // In 64 bits where the sum fits them: the wide division is a call of its own.
  constexpr UWide kNarrow = UWide{1} << 63;
  // With both below 2^63, adding half the unit stays below 2^64. Raw 12350 (1.2350) going from 4
  // to 2 decimals has the unit 100, and (12350 + 50) / 100 is 124, shown as 1.24.
  if (raw < kNarrow && unit < kNarrow) {
    const auto narrow = static_cast<std::uint64_t>(unit);
    return split((static_cast<std::uint64_t>(raw) + narrow / 2) / narrow, to);
  }
  return split((raw + unit / 2) / unit, to);
}

std::string group_thousands(const std::string& whole) {
  std::string out;
  std::size_t n = whole.size();
  for (std::size_t k = 0; k < n; ++k) {
    // n - k digits are still to come: "1234567" gets its commas at k = 1 and k = 4.
    if (k > 0 && (n - k) % 3 == 0) out += ',';
    out += whole[k];
  }
  return out;
}

// The field: the sign, the whole digits (grouped when the picture has a comma) and the point
// with the decimals, right-aligned in the field's width; a "%" before what does not fit, after
// a lone "0" before the point is dropped.
std::string render(const NumberField& f, bool negative, const Digits& d) {
  std::string out(f.prefix);
  if (f.zero_blank && d.zero) {
    out.append(f.width, ' ');
  } else {
    const bool sign = negative && !d.zero;
    std::string grouped;
    std::string_view whole = d.whole;
    // The view points into grouped, which is declared outside this statement so that it lives
    // until the digits are appended.
    if (f.separators) whole = grouped = group_thousands(d.whole);
    if (whole == "0" && f.whole_positions == 0 && f.point) whole = {};
    const std::size_t tail = f.point ? d.fraction.size() + 1 : 0;
    std::size_t size = (sign ? 1 : 0) + whole.size() + tail;
    // -0.5 in "#.##" needs 5 characters as "-0.50" and the field has 4; without the 0 it fits.
    if (size > f.width && whole == "0" && f.point) {
      whole = {};
      --size;
    }
    if (size > f.width)
      out += '%';
    else
      out.append(f.width - size, ' ');
    if (sign) out += '-';
    out.append(whole);
    if (f.point) out.append(".").append(d.fraction);
  }
  out.append(f.suffix);
  return out;
}

UWide magnitude(std::int64_t value) {
  // Adding 1 before the negation keeps the lowest 64-bit value from overflowing; the wide type
  // takes the 1 back.
  return value < 0 ? static_cast<UWide>(-(value + 1)) + 1 : static_cast<UWide>(value);
}

}  // namespace

std::string format_using(std::string_view picture, Amount value) {
  NumberField f = parse_number_picture(picture);
  return render(f, value.raw() < 0, round_scaled(magnitude(value.raw()), 4, f.places));
}

std::string format_using_integer(std::string_view picture, std::int64_t value) {
  NumberField f = parse_number_picture(picture);
  return render(f, value < 0, round_scaled(magnitude(value), 0, f.places));
}

std::string format_using(std::string_view picture, double value) {
  NumberField f = parse_number_picture(picture);
  if (!std::isfinite(value)) raise_error(6, "number out of range");
  double size = std::fabs(value);
  // Like the run time, round the value's 15-digit decimal form, not its binary form, so that
  // 2.675 in "#.##" is "2.68".
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", size);
  std::string text = buffer;  // d.dddddddddddddde[+-]XX
  std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  // Such a value is below a tenth of the last place and rounds to 0: with 2 places, exponent -4
  // means less than 0.001.
  if (exponent < -(f.places + 1)) return render(f, value < 0, split(0, f.places));
  if (exponent <= kMaxExactExponent && f.places <= kMaxExactPlaces) {
    UWide raw = 0;
    for (char c : text.substr(0, e))
      if (c != '.') raw = raw * 10 + static_cast<unsigned>(c - '0');
    // Of the 15 digits in raw, 14 - exponent are decimals: 2.675 gives raw 267500000000000 and
    // from 14. For 1e20 from is -6, and raw gets six more zeros instead.
    int from = 14 - exponent;
    if (from < 0) {
      raw *= power_of_ten(-from);
      from = 0;
    }
    return render(f, value < 0, round_scaled(raw, from, f.places));
  }
  // Too large for exact digits: the printf digits are as good as the value carries.
  std::string fixed(400, '\0');
  int n = std::snprintf(fixed.data(), fixed.size(), "%.*f", f.places, size);
  fixed.resize(static_cast<std::size_t>(n));
  Digits d;
  std::size_t point = fixed.find('.');
  d.whole = fixed.substr(0, point);
  d.fraction = point == std::string::npos ? "" : fixed.substr(point + 1);
  d.zero = false;
  return render(f, value < 0, d);
}

std::string format_using_text(std::string_view picture, std::string_view text) {
  for (std::size_t i = 0; i < picture.size(); ++i) {
    char c = picture[i];
    std::string_view prefix = picture.substr(0, i);
    if (c == '!')
      return std::string(prefix) + std::string(text.substr(0, 1)) +
             std::string(picture.substr(i + 1));
    if (c == '&')
      return std::string(prefix) + std::string(text) + std::string(picture.substr(i + 1));
    if (c == '\\') {
      // A backslash opens a field only when nothing but blanks stands before the next one;
      // otherwise it is literal and the scan goes on. Two blanks between them give width 4.
      std::size_t close = picture.find_first_not_of(' ', i + 1);
      if (close == std::string_view::npos || picture[close] != '\\') continue;
      std::size_t width = close - i + 1;
      std::string field(text.substr(0, width));
      field.resize(width, ' ');
      return std::string(prefix) + field + std::string(picture.substr(close + 1));
    }
  }
  raise_error(kIllegalCall, "picture without a text field");
}

}  // namespace ts
