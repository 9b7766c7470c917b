/*
 * Checks Amount, a fixed-point number kept as a 64-bit count of ten-thousandths. The tests go from
 * construction and exact sums through error numbers to the rounding rules. Products, quotients and
 * conversions from double round halves to even, whereas the whole-unit functions round halves up,
 * so a change to one rule must leave the other alone. Most cases compare raw counts, where no
 * second rounding can hide a difference.
 */
#include "platform/amount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "error_expect.h"

namespace ts {
namespace {

// Counts in ten-thousandths: raw(1) is .0001, while Amount(1) is raw(10000).
Amount raw(std::int64_t r) {
  return Amount::from_raw(r);
}

// These rules are checked at compile time; breaking one stops the build instead of failing a test.
static_assert(!std::is_convertible_v<double, Amount>, "no implicit conversion from double");
static_assert(!std::is_constructible_v<Amount, double>, "double must go through from_double");
static_assert(!std::is_convertible_v<int, Amount>, "whole numbers are explicit");

TEST(AmountTest, ExactSumsAndDifferences) {
  EXPECT_EQ(raw(1) + raw(2), raw(3));
  // In doubles 0.1 + 0.2 differs from 0.3; here it is 1000 + 2000 = 3000.
  EXPECT_EQ(Amount::from_double(0.1) + Amount::from_double(0.2), Amount::from_double(0.3));
  EXPECT_EQ(Amount(100) - Amount(250), Amount(-150));
  EXPECT_EQ(-raw(5), raw(-5));
}

TEST(AmountTest, OverflowIsError6) {
  const Amount max = raw(std::numeric_limits<std::int64_t>::max());
  const Amount min = raw(std::numeric_limits<std::int64_t>::min());
  EXPECT_RT_ERROR(max + raw(1), 6);
  EXPECT_RT_ERROR(min - raw(1), 6);
  // The lowest 64-bit value has no positive counterpart, so negation can overflow too.
  EXPECT_RT_ERROR(-min, 6);
  EXPECT_RT_ERROR(max * Amount(2), 6);
  EXPECT_RT_ERROR((void)Amount(922337203685478LL), 6);
  // The largest unsigned value must be refused, not wrapped to -1.
  EXPECT_RT_ERROR((void)Amount(std::numeric_limits<std::uint64_t>::max()), 6);
  EXPECT_RT_ERROR(Amount::from_double(1e15), 6);
  EXPECT_RT_ERROR(Amount::from_double(-1e300), 6);
  EXPECT_RT_ERROR(Amount::from_double(std::numeric_limits<double>::infinity()), 6);
  // Comparisons with NaN are false, so a test for values that are too large would not catch it.
  EXPECT_RT_ERROR(Amount::from_double(std::numeric_limits<double>::quiet_NaN()), 6);
  EXPECT_RT_ERROR(Amount(1) / Amount(0), 11);
  // The largest whole amount: one more, times 10000, exceeds 9223372036854775807.
  EXPECT_EQ(Amount(922337203685477LL).raw(), 9223372036854770000LL);
}

// On raw values a product is a * b / 10000 and a quotient a * 10000 / b. So 5 * 5000 gives 2.5 and
// rounds to 2, and 15 * 5000 gives 7.5 and rounds to 8.
TEST(AmountTest, MultiplyAndDivideRoundHalfToEven) {
  struct Case {
    std::int64_t a, b, product, quotient;
  };
  // raw values (ten-thousandths)
  const Case cases[] = {
      {25000, 20000, 50000, 12500},    // 2.5 * 2 = 5, 2.5 / 2 = 1.25
      {5, 5000, 2, 10},                // .0005 * .5 = .00025 -> .0002 (even)
      {15, 5000, 8, 30},               // .0015 * .5 = .00075 -> .0008 (even)
      {-15, 5000, -8, -30},            // symmetric for negatives
      {10000, 30000, 30000, 3333},     // 1 / 3 = .3333
      {20000, 30000, 60000, 6667},     // 2 / 3 = .6667
      {-10000, 30000, -30000, -3333},  // -1 / 3
  };
  for (const Case& c : cases) {
    EXPECT_EQ((raw(c.a) * raw(c.b)).raw(), c.product) << c.a << " * " << c.b;
    EXPECT_EQ((raw(c.a) / raw(c.b)).raw(), c.quotient) << c.a << " / " << c.b;
  }
  // The 128-bit intermediate keeps large products exact.
  EXPECT_EQ(Amount(900000000000LL) * Amount::from_double(0.5), Amount(450000000000LL));
  // The dividend is scaled up before dividing: 9e15 * 10000 is 9e19, beyond 64 bits.
  EXPECT_EQ(Amount(900000000000LL) / Amount(1000), Amount(900000000));
}

// Rounding must judge the double's exact value. Multiplying 0.12345 by 10000 in double gives
// exactly 1234.5, a false tie that would go to 1234 instead of 1235.
TEST(AmountTest, FromDoubleHalvesToEven) {
  struct Case {
    double value;
    std::int64_t raw;
  };
  // 1/32 and 3/32 are exact binary ties at the fifth decimal (312.5 and 937.5 ten-thousandths).
  const Case cases[] = {{1.5, 15000},
                        {0.03125, 312},
                        {0.09375, 938},
                        {-0.03125, -312},
                        {12.34567, 123457},
                        {-12.34564, -123456},
                        {27.5, 275000},
                        {0.0, 0},
                        // Not ties: the double of 0.12345 lies just above the half, that of
                        // 2.00005 just below it, that of 0.00005 above it.
                        {0.12345, 1235},
                        {-0.12345, -1235},
                        {2.00005, 20000},
                        {5e-05, 1},
                        {1e-300, 0},
                        {-922337203685477.5, -9223372036854775000}};
  for (const Case& c : cases) EXPECT_EQ(Amount::from_double(c.value).raw(), c.raw) << c.value;
}

// Halves go towards plus infinity, so -2.5 gives -2 but -2.5001 gives -3.
TEST(AmountTest, WholeUnitRoundingTakesHalvesUp) {
  struct Case {
    double value, rounded;
  };
  const Case cases[] = {{2.5, 3}, {-2.5, -2}, {2.4999, 2}, {-2.5001, -3},
                        {0.5, 1}, {-0.5, 0},  {7, 7},      {1234567.6, 1234568}};
  for (const Case& c : cases)
    EXPECT_EQ(round_whole(Amount::from_double(c.value)), Amount::from_double(c.rounded)) << c.value;
  EXPECT_EQ(round_half_up(Amount::from_double(1.005), 2), Amount::from_double(1.01));
  EXPECT_EQ(round_half_up(Amount::from_double(-1.005), 2), Amount::from_double(-1.0));
  // Rounds down, not towards zero, which would give 0 here.
  EXPECT_EQ(floor_whole(Amount::from_double(-0.0001)), Amount(-1));
  EXPECT_EQ(floor_whole(Amount::from_double(3.9999)), Amount(3));
  // 922337203685477.5807 would round up to a whole amount that no longer fits.
  EXPECT_RT_ERROR(round_whole(raw(std::numeric_limits<std::int64_t>::max())), 6);
}

}  // namespace
}  // namespace ts
