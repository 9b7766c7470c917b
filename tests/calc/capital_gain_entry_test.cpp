/*
 * Checks how a capital gain entry is classed as short or long term and how the totals count and
 * sum each side. The records are built by entry() in the fixed columns that the calculation reads.
 */
#include "calc/first_pass/first_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"

namespace ts {
namespace {

// Dates go to columns 41 and 47, price and basis to 53 and 60, the code to 67. The texts are
// stored as given, so a test can pass blanks or odd dates.
OVFREC entry(const char* acquired, const char* sold, const char* price, const char* basis,
             char code) {
  OVFREC r;
  r.set_next(0);
  r.set_previous(0);
  r.set_list(kCapitalGainList);
  r.set_field(21, 20, "100 SHARES");
  r.set_field(41, 6, acquired);
  r.set_field(47, 6, sold);
  r.set_field(53, 7, price);
  r.set_field(60, 7, basis);
  r.set_field(67, 1, std::string(1, code));
  return r;
}

// S or L decides alone; with another code the dates do, and 365 days is still short term while 366
// is long. A date that begins with a blank gives short term, even for 1990 to 1995.
TEST(CapitalGainEntry, HoldingPeriodByCodeThenByDates) {
  struct Case {
    const char* acquired;
    const char* sold;
    char code;
    HoldingPeriod expected;
  };
  const Case cases[] = {
      {"010192", "010195", 'S', HoldingPeriod::short_term},  // the code wins over the dates
      {"      ", "      ", 'L', HoldingPeriod::long_term},
      {"010194", "010195", ' ', HoldingPeriod::short_term},  // 365 days
      {"010195", "010296", ' ', HoldingPeriod::long_term},   // 366 days
      {"010196", "123196", ' ', HoldingPeriod::short_term},  // 365 days in a leap year
      {"010196", "010197", 'X', HoldingPeriod::long_term},   // 366 days
      {"010197", "010196", ' ', HoldingPeriod::long_term},   // the order of the dates is free
      {" 10190", "010195", ' ', HoldingPeriod::short_term},  // a date beginning with a blank
      {"010190", " 10195", ' ', HoldingPeriod::short_term},
      {"010190", "010195", 's', HoldingPeriod::long_term},  // codes are case-sensitive
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holding_period(entry(c.acquired, c.sold, "0", "0", c.code)), c.expected)
        << c.acquired << " " << c.sold << " '" << c.code << "'";
  }
}

TEST(CapitalGainEntry, TotalsCountAndSumEachSide) {
  CapitalGainTotals totals;
  totals.add(entry("010190", "010195", "1000", "1500", 'L'));
  // The blank code leaves it to the dates, five years apart, so this entry is long term. The long
  // side sums to -500 + 2000.5 = 1500.5.
  totals.add(entry("010190", "010195", "2500.5", "   500", ' '));
  // An empty basis counts as zero, so the whole price of 300 is gain.
  totals.add(entry("      ", "      ", "300", "", 'S'));
  EXPECT_EQ(totals.long_count, Amount(2));
  EXPECT_EQ(totals.long_gain, val_amount("1500.5"));
  EXPECT_EQ(totals.short_count, Amount(1));
  EXPECT_EQ(totals.short_gain, Amount(300));
  // A loss keeps its sign.
  EXPECT_EQ(capital_gain(entry("", "", "1000", "1500", 'S')), Amount(-500));
}

}  // namespace
}  // namespace ts
