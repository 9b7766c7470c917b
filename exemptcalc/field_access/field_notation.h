// The notation the Form 990-family calculations share over last year's data file: a field's text,
// its amount and its double-precision number, the yes-flag test, the result array and the two
// rounding rules, with the single-precision rates the calculations multiply by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exemptcalc/field_access/field_access.h"
#include "platform/amount.h"
#include "platform/bounded_array.h"

namespace ts {

// T(n): the field's text as GETNFLD gives it (read afresh, blanks removed, "" past the end).
std::string field_text(int file, std::int32_t field);
// F(n): the text read as a number and held as an amount of four decimals (no number gives 0).
Amount field_amount(int file, std::int32_t field);
// V(n): the same reading in double precision, not cut to four decimals.
double field_number(int file, std::int32_t field);
// A field is non-blank when T(n) is not empty.
bool field_filled(int file, std::int32_t field);

// YESFLAG: -1 when the text, trimmed and upper-cased, is "Y", or trimmed is "1"; else 0. Only this
// test upper-cases: the calculations' other letter tests compare the text as it stands.
std::int16_t YESFLAG(std::string_view text);

// The result array of a calculation, cells 0 to 401, all zero when made; the calculations add
// into its cells and rely on the zero start.
using Form990Results = Array1<Amount>;
inline constexpr std::int32_t kForm990LastCell = 401;
Form990Results make_form990_results();

// nearest(x): x held as an amount of four decimals, one half added, the next whole number not
// above taken (nearest(-2.5) = -2).
Amount nearest(Amount x);
Amount nearest(double x);

// whole(x): x as a signed 32-bit whole number, rounded to the nearest; an exact half goes up, as
// in nearest(). A value outside the 32-bit range is error 6.
std::int32_t whole(double x);
std::int32_t whole(Amount x);
// A 32-bit worksheet result formed in a wider type; error 6 when it does not fit.
std::int32_t long_result(std::int64_t x);

// The rates of the calculations are single-precision constants widened to double; the product
// with an amount is formed in double precision and held as an amount of four decimals again.
namespace rates {
inline constexpr double widened(float rate) {
  return static_cast<double>(rate);
}
inline constexpr double k1 = widened(0.01F);
inline constexpr double k1_5 = widened(0.015F);
inline constexpr double k2 = widened(0.02F);
inline constexpr double k5 = widened(0.05F);
inline constexpr double k10 = widened(0.1F);
inline constexpr double k15 = widened(0.15F);
inline constexpr double k20 = widened(0.2F);
inline constexpr double k25 = widened(0.25F);
inline constexpr double k28 = widened(0.28F);
inline constexpr double k31 = widened(0.31F);
inline constexpr double k50 = widened(0.5F);
inline constexpr double k85 = widened(0.85F);
inline constexpr double k66667 = widened(0.66667F);
inline constexpr double k150 = widened(1.5F);
}  // namespace rates

// amount x rate, in double precision, held as an amount of four decimals.
Amount at_rate(Amount amount, double rate);

}  // namespace ts
