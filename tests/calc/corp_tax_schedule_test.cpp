/*
 * Checks the corporate tax schedule cell by cell, the rounding of percentages, and the scaling of
 * amounts for short tax years. The schedule cases compare the twelve cells as well as the total
 * and top rate, so an error in one cell cannot be hidden by another.
 */
#include "calc/form1120/corp_tax_schedule.h"

#include <gtest/gtest.h>

#include "calc/shared/shared.h"

namespace ts {
namespace {

Amount A(std::int64_t whole) {
  return Amount(whole);
}

struct ScheduleCase {
  const char* what;
  Amount income;
  BracketWidths widths;
  // Cells 0 to 5 split the income over the brackets, 6 to 9 hold the tax at 15, 25, 34 and 35
  // percent, and 10 and 11 the 5% and 3% surcharges.
  std::array<std::int64_t, 12> cells;
  std::int64_t total;
  int top_rate;
};

TEST(CorporateTaxSchedule, BracketsSurchargesAndTopRate) {
  const BracketWidths standard;
  // The widths of brackets 1 to 3, each half of the standard 50000, 25000 and 9925000.
  const BracketWidths group{A(25000), A(12500), A(4962500)};
  // At 335000 the 5% surcharge is 5% of the 235000 above 100000, which is 11750, its cap. The
  // total is 7500 + 6250 + 88400 + 11750 = 113900. At 20000000 both caps are reached and the total
  // equals a flat 35%. The empty cell list of the loss case means twelve zeros.
  const ScheduleCase cases[] = {
      {"full bracket 3, no surcharge at 100000",
       A(100000),
       standard,
       {50000, 50000, 25000, 25000, 25000, 0, 7500, 6250, 8500, 0, 0, 0},
       22250,
       34},
      {"5% surcharge reaches its cap",
       A(335000),
       standard,
       {50000, 285000, 25000, 260000, 260000, 0, 7500, 6250, 88400, 0, 11750, 0},
       113900,
       34},
      {"5% surcharge stays at its cap",
       A(400000),
       standard,
       {50000, 350000, 25000, 325000, 325000, 0, 7500, 6250, 110500, 0, 11750, 0},
       136000,
       34},
      {"3% surcharge capped",
       A(20000000),
       standard,
       {50000, 19950000, 25000, 19925000, 9925000, 10000000, 7500, 6250, 3374500, 3500000, 11750,
        100000},
       7000000,
       35},
      {"only bracket 1", A(10000), standard, {10000, 0, 0, 0, 0, 0, 1500, 0, 0, 0, 0, 0}, 1500, 15},
      {"a loss is taxed at nothing", A(-5000), standard, {}, 0, 15},
      {"controlled group widths",
       A(100000),
       group,
       {25000, 75000, 12500, 62500, 62500, 0, 3750, 3125, 21250, 0, 0, 0},
       28125,
       34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScheduleFigures f = corporate_tax_schedule(c.income, c.widths);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(f.cells[i], A(c.cells[i])) << "cell " << i;
    EXPECT_EQ(f.total(), A(c.total));
    EXPECT_EQ(f.top_rate(), c.top_rate);
  }
}

// Computed, cell 10 would be 11750 for this income; the entered zero replaces it too, not just the
// entered 40.
TEST(CorporateTaxSchedule, EnteredSurchargesReplaceComputedOnes) {
  const ScheduleFigures f = corporate_tax_schedule(A(335000), BracketWidths{}, Amount(), A(40));
  EXPECT_EQ(f.cells[10], Amount());
  EXPECT_EQ(f.cells[11], A(40));
}

TEST(CorporateTaxSchedule, ProductIsRoundedFromItsExactValue) {
  // 3.3333 * 0.15 = 0.499995: below one half, although it reads 0.5000 at four decimals.
  EXPECT_EQ(percent_of(Amount::from_raw(33333), 15), Amount());
  // from_raw takes ten-thousandths, so 33334 is 3.3334.
  EXPECT_EQ(percent_of(Amount::from_raw(33334), 15), A(1));       // 0.50001
  EXPECT_EQ(percent_of(Amount::from_raw(-33334), 15), A(-1));     // -0.50001
  EXPECT_EQ(percent_of(Amount::from_raw(-33333), 15), Amount());  // -0.499995
  // Exactly one half goes up: 500.5 gives 501.
  EXPECT_EQ(percent_of(A(1001), 50), A(501));
  EXPECT_EQ(percent_of(A(-3), 50), A(-1));  // -1.5 rounds up to -1
}

TEST(Annualize, ScalesShortYearsOnly) {
  struct Case {
    std::int64_t amount;
    std::int16_t months;
    std::int64_t annual, deannual;
  };
  // Annualizing multiplies by 12 / months, deannualizing by months / 12: 1000 for 7 months gives
  // 1714 and 583. Months of 0, 12 or 13 leave the amount unchanged. For -1001, the half in -500.5
  // goes up to -500.
  const Case cases[] = {
      {50000, 6, 100000, 25000}, {22250, 6, 44500, 11125}, {1000, 7, 1714, 583},
      {1001, 6, 2002, 501},      {1000, 0, 1000, 1000},    {1000, 12, 1000, 1000},
      {1000, 13, 1000, 1000},    {-1001, 6, -2002, -500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    SCOPED_TRACE(c.months);
    EXPECT_EQ(ANNUALIZE(A(c.amount), c.months), A(c.annual));
    EXPECT_EQ(DEANNUALIZE(A(c.amount), c.months), A(c.deannual));
  }
}

TEST(Annualize, MonthsOfTheTaxYear) {
  struct Case {
    const char* first;
    const char* last;
    int months;
  };
  // A span reaching into a thirteenth month still gives 12, and so do two blank dates. A blank
  // first date with a June year end gives 7.
  const Case cases[] = {
      {"010195 ", "123195 ", 12}, {"070194 ", "063095 ", 12},
      {"010195 ", "063095 ", 6},  {"070195 ", "123195 ", 6},
      {"010195 ", "013195 ", 1},  {"010195 ", "011596 ", 12},
      {"       ", "       ", 12}, {"", "", 12},
      {"       ", "063095 ", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(tax_year_months(c.first, c.last), c.months) << c.last;
  }
}

}  // namespace
}  // namespace ts
