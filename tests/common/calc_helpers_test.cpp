/*
 * Checks the small calculation helpers against tables of inputs and expected results. The first
 * tests need no setup, while the sums and the owner split work on shared program state: they reset
 * it on entry, fill in what the helper reads, and reset it again at the end. Output variables
 * start with values that are not expected, so a helper that fails to write them is noticed.
 */
#include <gtest/gtest.h>

#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/rt_error.h"

namespace ts {
namespace {

TEST(CalcHelpers, FlooredDifferenceMinimumAndMaximum) {
  struct Case {
    int a, b, posdiff, posmin, maxof;
  };
  // In the row for -1 and -2 the difference is 1, the smaller value -2 is raised to 0, and the
  // larger stays -1, as only the first two results have a floor of zero.
  const Case cases[] = {
      {100, 250, 0, 100, 250}, {250, 100, 150, 100, 250}, {-5, 10, 0, 0, 10},
      {7, 3, 4, 3, 7},         {-1, -2, 1, 0, -1},        {5, 5, 0, 5, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(POSDIFF(Amount(c.a), Amount(c.b)), Amount(c.posdiff)) << c.a << "," << c.b;
    EXPECT_EQ(POSMIN(Amount(c.a), Amount(c.b)), Amount(c.posmin)) << c.a << "," << c.b;
    EXPECT_EQ(MAXOF(Amount(c.a), Amount(c.b)), Amount(c.maxof)) << c.a << "," << c.b;
  }
  // One unit is 10000 raw, so this is 1.005 less 1, leaving 0.005: fractions survive the
  // subtraction.
  EXPECT_EQ(POSDIFF(Amount::from_raw(10050), Amount(1)), Amount::from_raw(50));
}

TEST(CalcHelpers, ValueOrDefault) {
  struct Case {
    std::string_view text;
    int result;
  };
  // The default 99 is for texts that are empty or begin with a blank or a NUL. Other texts are
  // read as far as they go: a comma ends the number, an inner blank is skipped, decimals are cut,
  // and unreadable text gives 0. The NUL text is two literals because "\05" would be one octal
  // escape, and its length is given because a NUL would end it.
  const Case cases[] = {
      {"1,250", 1},
      {"1 250", 1250},
      {"-40", -40},
      {" 12", 99},
      {"", 99},
      {{"\0"
        "5",
        2},
       99},
      {"12.75", 12},
      {"+7", 7},
      {"ABC", 0},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},  // beyond 32 bits: unreadable, not the default
      {"99999999999999", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VALORDEF(c.text, Amount(99)), Amount(c.result)) << '"' << c.text << '"';
}

TEST(CalcHelpers, MmddyyParts) {
  EXPECT_EQ(MMDDYYMON("123195"), 12);
  EXPECT_EQ(MMDDYYDAY("123195"), 31);
  EXPECT_EQ(MMDDYYYR("123195"), 95);
  EXPECT_EQ(MMDDYYYR("0101100"), 10);  // two characters only: no century
  EXPECT_EQ(MMDDYYDAY("12"), 0);
  EXPECT_EQ(MMDDYYMON(""), 0);
}

TEST(CalcHelpers, SumOfTypedValues) {
  reset_state();
  SETVAR("D", 1, "100");
  SETVAR("D", 2, "1 250");
  SETVAR("D", 3, "-40.75");
  SETVAR("D", 4, "abc");
  SETVAR("D", 5, "7");
  SETVAR("D", 6, "99999999999");  // beyond 32 bits: adds 0
  struct Case {
    const char* type;
    std::int16_t first, last, step;
    int total;
    std::int16_t step_after;
  };
  // Each value is cut to a whole number before adding: 100 + 1250 - 40 + 0 + 7 = 1317. Step 0 is
  // taken as 1 and written back to the caller; a step pointing away from the last index gives an
  // empty sum. From 5 down to 1 by -2 the sum is 7 - 40 + 100 = 67.
  const Case cases[] = {
      {"D", 1, 5, 1, 1317, 1}, {"D", 1, 5, 0, 1317, 1}, {"D", 5, 1, -2, 67, -2},
      {"D", 1, 5, 2, 67, 2},   {"D", 3, 1, 1, 0, 1},    {"D", 1, 3, -1, 0, -1},
      {"X", 1, 5, 1, 0, 1},    {"D", 1, 6, 1, 1317, 1},
  };
  for (const Case& c : cases) {
    Amount total(999);
    std::int16_t step = c.step;
    SUMVARS(total, c.type, c.first, c.last, step);
    EXPECT_EQ(total, Amount(c.total)) << c.first << ".." << c.last << " by " << c.step;
    EXPECT_EQ(step, c.step_after);
  }
  Amount total;
  std::int16_t step = 1;
  try {
    SUMVARS(total, "B", 499, 501, step);  // past the end of TVB
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  reset_state();
}

TEST(CalcHelpers, SplitBetweenOwners) {
  reset_state();
  struct Case {
    std::int16_t persons;
    char owner;
    std::int64_t amount_raw;
    std::int64_t part1_raw, part2_raw;
  };
  // For 'J' the first part is half, rounded to a whole unit with ties going up, and the second is
  // the rest, so the parts add up to the amount: 101 gives 51 and 50, -101 gives -50 and -51. With
  // fewer than two persons the owner is ignored.
  const Case cases[] = {
      {2, ' ', 1010000, 1010000, 0},     {2, 'T', 1010000, 1010000, 0},
      {2, 'S', 1010000, 0, 1010000},     {2, 'J', 1010000, 510000, 500000},
      {2, 'J', 1005000, 500000, 505000}, {2, 'J', -1010000, -500000, -510000},
      {1, 'S', 1010000, 1010000, 0},     {0, 'J', 70000, 70000, 0},
  };
  for (const Case& c : cases) {
    state().PERSONS = c.persons;
    Amount part1(1), part2(1);
    SPLITOWNER(c.owner, Amount::from_raw(c.amount_raw), part1, part2);
    EXPECT_EQ(part1, Amount::from_raw(c.part1_raw)) << c.persons << c.owner << c.amount_raw;
    EXPECT_EQ(part2, Amount::from_raw(c.part2_raw)) << c.persons << c.owner << c.amount_raw;
  }
  reset_state();
}

}  // namespace
}  // namespace ts
