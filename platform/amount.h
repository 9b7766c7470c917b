// Amount: the run time's currency type, a signed 64-bit count of ten-thousandths. Sums and
// differences are exact; products and quotients go through a 128-bit intermediate and are
// rounded to four decimals half to even. Every result outside the range is run-time error 6.
// There is no implicit conversion from floating point: use Amount::from_double.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace ts {

class Amount {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Amount() = default;
  // A whole number of units; error 6 when it does not fit.
  template <std::integral I>
  explicit Amount(I whole) : raw_(scale_whole(to_int64(whole))) {}
  Amount(double) = delete;
  Amount(float) = delete;

  // The value raw / 10^4.
  static constexpr Amount from_raw(std::int64_t raw) {
    Amount a;
    a.raw_ = raw;
    return a;
  }
  // Floating point to four decimals, halves to even; NaN or out of range is error 6.
  static Amount from_double(double value);

  constexpr std::int64_t raw() const { return raw_; }
  double to_double() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }
  constexpr bool is_zero() const { return raw_ == 0; }
  constexpr bool is_whole() const { return raw_ % kScale == 0; }

  Amount operator-() const;
  Amount& operator+=(Amount other);
  Amount& operator-=(Amount other);
  Amount& operator*=(Amount other);
  Amount& operator/=(Amount other);  // error 11 on a zero divisor

  friend Amount operator+(Amount a, Amount b) { return a += b; }
  friend Amount operator-(Amount a, Amount b) { return a -= b; }
  friend Amount operator*(Amount a, Amount b) { return a *= b; }
  friend Amount operator/(Amount a, Amount b) { return a /= b; }
  friend constexpr bool operator==(Amount a, Amount b) = default;
  friend constexpr auto operator<=>(Amount a, Amount b) = default;

 private:
  static std::int64_t scale_whole(std::int64_t whole);
  [[noreturn]] static void overflow();
  template <std::integral I>
  static std::int64_t to_int64(I value) {
    if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
      if (value > static_cast<std::uint64_t>(INT64_MAX)) overflow();
    }
    return static_cast<std::int64_t>(value);
  }

  std::int64_t raw_ = 0;
};

// Whole-unit rounding R(x): add one half and take the largest whole number not above the result
// (halves go up, also for negative amounts: R(-2.5) = -2).
Amount round_whole(Amount x);
// The same rule applied at `places` decimals (0 to 4): R at cents is round_half_up(x, 2).
Amount round_half_up(Amount x, int places);
// INT: the largest whole number not above x.
Amount floor_whole(Amount x);

}  // namespace ts
