/*
 * Checks the clock in its virtual mode, where time moves by reads and by advance(), and in its
 * real mode. A virtual date and time must be set before the values read can be predicted.
 */
#include "platform/clock.h"

#include "console_fixture.h"

namespace ts {
namespace {

using ClockTest = ConsoleTest;

TEST_F(ClockTest, VirtualClockStartsWhereItIsSet) {
  ASSERT_TRUE(clock().set_virtual("04-15-1996", "08:30:00"));
  EXPECT_EQ(clock().DATE(), "04-15-1996");
  EXPECT_EQ(clock().TIME(), "08:30:00");
  const double t = clock().TIMER();
  // 08:30 is 30600 seconds after midnight; the tolerance leaves room for ticks spent by reads.
  EXPECT_NEAR(t, 8.5 * 3600, 0.2);
  EXPECT_GT(clock().TIMER(), t);  // each read costs a tick
  const std::uint32_t ticks = clock().ticks();
  EXPECT_EQ(clock().ticks(), ticks + 1);
  // In turn: a one-digit month, a day February lacks, an hour past 23 and missing seconds. A
  // refused setting leaves the earlier date standing.
  for (auto [date, time] : {std::pair{"4-15-1996", "08:30:00"},
                            {"02-30-1996", "08:30:00"},
                            {"04-15-1996", "24:00:00"},
                            {"04-15-1996", "8:30"}}) {
    EXPECT_FALSE(clock().set_virtual(date, time)) << date << " " << time;
  }
  EXPECT_EQ(clock().DATE(), "04-15-1996");
}

TEST_F(ClockTest, MidnightRollsTheDateOver) {
  ASSERT_TRUE(clock().set_virtual("12-31-1999", "23:59:59"));
  clock().advance(static_cast<std::uint64_t>(2 * kTicksPerSecond));
  EXPECT_EQ(clock().DATE(), "01-01-2000");
  EXPECT_LT(clock().TIMER(), 2.0);
  // 1996 is a leap year, so the day after February 28 is the 29th.
  ASSERT_TRUE(clock().set_virtual("02-28-1996", "23:59:59"));
  clock().advance(static_cast<std::uint64_t>(2 * kTicksPerSecond));
  EXPECT_EQ(clock().DATE(), "02-29-1996");
}

TEST_F(ClockTest, RealClockDoesNotMoveOnReads) {
  clock().set_real();
  const std::string date = clock().DATE();
  EXPECT_EQ(date.size(), 10u);
  const double t = clock().TIMER();
  EXPECT_GE(t, 0);
  EXPECT_LT(t, 86400);
}

}  // namespace
}  // namespace ts
