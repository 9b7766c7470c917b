#include "calc/capital_gain_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"

namespace ts {
namespace {

// A list-53 record image: 150 bytes, next field "0".
std::string entry(const char* acquired, const char* sold, const char* price, const char* basis,
                  char code) {
  std::string r(150, ' ');
  r.replace(0, 1, "0");
  r.replace(10, 1, "0");
  r[20] = static_cast<char>(kCapitalGainList);
  r.replace(21, 10, "100 SHARES");
  r.replace(41, 6, std::string(acquired).substr(0, 6));
  r.replace(47, 6, std::string(sold).substr(0, 6));
  r.replace(53, 7, (std::string(price) + "       ").substr(0, 7));
  r.replace(60, 7, (std::string(basis) + "       ").substr(0, 7));
  r[67] = code;
  return r;
}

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
  totals.add(entry("010190", "010195", "2500.5", "   500", ' '));
  totals.add(entry("      ", "      ", "300", "", 'S'));
  EXPECT_EQ(totals.long_count, Amount(2));
  EXPECT_EQ(totals.long_gain, val_amount("1500.5"));
  EXPECT_EQ(totals.short_count, Amount(1));
  EXPECT_EQ(totals.short_gain, Amount(300));
  // A 68-byte read of the record holds everything the totals use.
  EXPECT_EQ(capital_gain(entry("", "", "1000", "1500", 'S').substr(0, kCapitalGainEntryLength)),
            Amount(-500));
}

}  // namespace
}  // namespace ts
