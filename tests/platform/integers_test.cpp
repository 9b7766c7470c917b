/*
 * Checks the conversions to 16 and 32 bits, the rounding and the whole-number division against
 * their edge values. A result out of range raises error 6, a zero divisor error 11.
 */
#include "platform/integers.h"

#include <gtest/gtest.h>

#include "error_expect.h"

namespace ts {
namespace {

TEST(IntegersTest, AssignmentOutOfRangeIsError6) {
  EXPECT_EQ(to_int16(32767), 32767);
  EXPECT_EQ(to_int16(-32768), -32768);
  EXPECT_RT_ERROR(to_int16(32768), 6);
  EXPECT_RT_ERROR(to_int16(-32769), 6);
  EXPECT_EQ(to_int32(2147483647LL), 2147483647);
  EXPECT_RT_ERROR(to_int32(2147483648LL), 6);
}

TEST(IntegersTest, CintAndClngRoundHalvesToEven) {
  struct Case {
    double value;
    int rounded;
  };
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.6, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(CINT(c.value), c.rounded) << c.value;
    EXPECT_EQ(CLNG(c.value), c.rounded) << c.value;
    EXPECT_EQ(CLNG(Amount::from_double(c.value)), c.rounded) << c.value;
  }
  EXPECT_EQ(CINT(32767.4), 32767);
  // The range is checked after rounding: this tie goes to the even 32768, which no longer fits,
  // while 32767.4 above still does.
  EXPECT_RT_ERROR(CINT(32767.5), 6);
  EXPECT_RT_ERROR(CLNG(3e9), 6);
  EXPECT_RT_ERROR(CINT(Amount(40000)), 6);
}

TEST(IntegersTest, IntIsFloorAndDivisionTruncates) {
  EXPECT_EQ(INT(-2.5), -3.0);
  EXPECT_EQ(INT(2.9), 2.0);
  EXPECT_EQ(INT(Amount::from_double(-2.5)), Amount(-3));
  struct Case {
    int a, b, quotient, remainder;
  };
  // The remainder takes the sign of the dividend: -7 is -3 times 2, plus -1.
  const Case cases[] = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {0, 5, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(int_div(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
    EXPECT_EQ(int_mod(c.a, c.b), c.remainder) << c.a << " MOD " << c.b;
  }
  EXPECT_EQ(int_div(7.5, 2.0), 4);  // operands rounded first: 8 \ 2
  EXPECT_EQ(int_mod(6.5, 4.0), 2);  // 6 MOD 4
  EXPECT_RT_ERROR(int_div(1, 0), 11);
  EXPECT_RT_ERROR(int_mod(1, 0), 11);
  // The lowest value is written as a difference because 2147483648 is no int literal. Its quotient
  // by -1 would be 2147483648, hence error 6, but the remainder is simply 0.
  EXPECT_RT_ERROR(int_div(-2147483647 - 1, -1), 6);
  EXPECT_EQ(int_mod(-2147483647 - 1, -1), 0);
}

}  // namespace
}  // namespace ts
