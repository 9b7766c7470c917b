#include "platform/amount.h"

#include <cmath>
#include <limits>

#include "platform/rt_error.h"

namespace ts {

namespace {

constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;

__extension__ typedef __int128 Wide;

std::int64_t narrow(Wide value) {
  if (value > std::numeric_limits<std::int64_t>::max() ||
      value < std::numeric_limits<std::int64_t>::min())
    raise_error(kOverflow, "amount out of range");
  return static_cast<std::int64_t>(value);
}

// Quotient of num / den rounded half to even (den != 0).
Wide divide_half_even(Wide num, Wide den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  Wide q = num / den;
  Wide r = num % den;
  if (r < 0) r = -r;
  Wide twice = 2 * r;
  if (twice > den || (twice == den && q % 2 != 0)) q += (num < 0) ? -1 : 1;
  return q;
}

Wide floor_div(Wide num, Wide den) {
  Wide q = num / den;
  if ((num % den != 0) && (num < 0)) --q;
  return q;
}

}  // namespace

std::int64_t Amount::scale_whole(std::int64_t whole) {
  return narrow(static_cast<Wide>(whole) * kScale);
}

void Amount::overflow() {
  raise_error(kOverflow, "amount out of range");
}

Amount Amount::from_double(double value) {
  if (!std::isfinite(value)) raise_error(kOverflow, "amount out of range");
  // value = mantissa x 2^exponent exactly; scaling it in 128 bits rounds only once, so a value
  // just above or below a half goes to its nearest ten-thousandth (value x 10^4 in floating point
  // would round it onto the half first).
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  // From 2^52 up the value is far beyond the range; below 2^-100 it is far below a half.
  if (exponent >= 0) raise_error(kOverflow, "amount out of range");
  if (exponent < -100) return {};
  const Wide scaled = static_cast<Wide>(mantissa) * kScale;
  return from_raw(narrow(divide_half_even(scaled, Wide{1} << -exponent)));
}

Amount Amount::operator-() const {
  return from_raw(narrow(-static_cast<Wide>(raw_)));
}

Amount& Amount::operator+=(Amount other) {
  raw_ = narrow(static_cast<Wide>(raw_) + other.raw_);
  return *this;
}

Amount& Amount::operator-=(Amount other) {
  raw_ = narrow(static_cast<Wide>(raw_) - other.raw_);
  return *this;
}

Amount& Amount::operator*=(Amount other) {
  raw_ = narrow(divide_half_even(static_cast<Wide>(raw_) * other.raw_, kScale));
  return *this;
}

Amount& Amount::operator/=(Amount other) {
  if (other.raw_ == 0) raise_error(kDivisionByZero, "division by zero");
  raw_ = narrow(divide_half_even(static_cast<Wide>(raw_) * kScale, other.raw_));
  return *this;
}

Amount round_half_up(Amount x, int places) {
  if (places < 0 || places > 4) raise_error(5, "rounding places out of range");
  Wide unit = 1;
  for (int i = places; i < 4; ++i) unit *= 10;
  Wide shifted = static_cast<Wide>(x.raw()) * 2 + unit;  // 2x + unit = 2 (x + unit / 2)
  return Amount::from_raw(narrow(floor_div(shifted, 2 * unit) * unit));
}

Amount round_whole(Amount x) {
  return round_half_up(x, 0);
}

Amount floor_whole(Amount x) {
  return Amount::from_raw(narrow(floor_div(x.raw(), Amount::kScale) * Amount::kScale));
}

}  // namespace ts
