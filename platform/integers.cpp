/*
 * Converts and divides numbers under 16- and 32-bit limits, raising an error where a result would
 * not fit. The conversions to integers end in narrow_to or round_to, which check the range before
 * they cast, and the floating forms of division go through CLNG into the integer forms.
 */
#include "platform/integers.h"

#include <cmath>
#include <limits>

#include "platform/rt_error.h"

namespace ts {

namespace {

constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;

template <class Int>
Int narrow_to(std::int64_t value) {
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
    raise_error(kOverflow, "integer out of range");
  return static_cast<Int>(value);
}

// Rounds half to even and checks the range of Int.
template <class Int>
Int round_to(double value) {
  double r = std::nearbyint(value);
  // Negating the whole test also catches NaN, which fails both comparisons. The range applies
  // after rounding: 32767.4 fits 16 bits, 32767.5 becomes 32768 and raises error 6.
  if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        r <= static_cast<double>(std::numeric_limits<Int>::max())))
    raise_error(kOverflow, "integer out of range");
  return static_cast<Int>(r);
}

// Whole part of an amount, halves to even.
std::int64_t round_amount(Amount value) {
  std::int64_t raw = value.raw();
  std::int64_t q = raw / Amount::kScale;
  std::int64_t r = raw % Amount::kScale;
  std::int64_t twice = 2 * (r < 0 ? -r : r);
  // At an exact half only an odd q moves: 2.5 stays 2, -3.5 becomes -4. The sign comes from raw
  // because q is 0 for -0.7.
  if (twice > Amount::kScale || (twice == Amount::kScale && q % 2 != 0)) q += raw < 0 ? -1 : 1;
  return q;
}

}  // namespace

std::int16_t to_int16(std::int64_t value) {
  return narrow_to<std::int16_t>(value);
}
std::int32_t to_int32(std::int64_t value) {
  return narrow_to<std::int32_t>(value);
}

std::int16_t CINT(double value) {
  return round_to<std::int16_t>(value);
}
std::int32_t CLNG(double value) {
  return round_to<std::int32_t>(value);
}
std::int16_t CINT(Amount value) {
  return narrow_to<std::int16_t>(round_amount(value));
}
std::int32_t CLNG(Amount value) {
  return narrow_to<std::int32_t>(round_amount(value));
}

double INT(double value) {
  return std::floor(value);
}
Amount INT(Amount value) {
  return floor_whole(value);
}

std::int32_t int_div(std::int32_t a, std::int32_t b) {
  if (b == 0) raise_error(kDivisionByZero, "division by zero");
  // In 64 bits -2147483648 / -1 is a defined 2147483648, which narrow_to then refuses with error
  // 6.
  return narrow_to<std::int32_t>(static_cast<std::int64_t>(a) / b);
}

std::int32_t int_mod(std::int32_t a, std::int32_t b) {
  if (b == 0) raise_error(kDivisionByZero, "division by zero");
  return static_cast<std::int32_t>(static_cast<std::int64_t>(a) % b);
}

// The zero test sees the rounded divisor, so dividing by 0.5 raises error 11.
std::int32_t int_div(double a, double b) {
  return int_div(CLNG(a), CLNG(b));
}
std::int32_t int_mod(double a, double b) {
  return int_mod(CLNG(a), CLNG(b));
}

}  // namespace ts
