// The method families of ASSETDEPR over several recovery years, their first-year conventions and
// disposal years, and the passenger-automobile limits; each year's prior depreciation is the sum
// of the years before it.
#include <string>
#include <vector>

#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

TEST_F(DepreciationRunTest, MethodFamiliesYearByYear) {
  struct Case {
    const char* name;
    ASSETREC asset;
    int first;
    std::vector<Amount> years;
  };
  const Case cases[] = {
      // 200 % declining balance, half year: the switch to straight line in year 5, the rest in 6.
      {"200DB", asset(), 1993, money({2000, 3200, 1920, 1152, 1152, 576, 0})},
      {"150DB", asset({{f::regular.method, "2"}}), 1993,
       money({1500, 2550, 1785, 1666, 1666, 833, 0})},
      {"SL", asset({{f::regular.method, "3"}}), 1993,
       money({1000, 2000, 2000, 2000, 2000, 1000, 0})},
      // Without the switch ("C"), 40 % to the end of the period, then what is left.
      {"200DB C", asset({{f::regular.convention, "C"}}), 1993,
       money({2000, 3200, 1920, 1152, 691.2, 1036.8, 0})},
      // Mid-quarter: November (12.5 % of the year) and February (87.5 %).
      {"200DB MQ4", asset({{f::placed, "111593"}, {f::regular.convention, "M"}}), 1993,
       money({500, 3800, 2280, 1368, 1094.4, 957.6, 0})},
      {"200DB MQ1", asset({{f::placed, "021093"}, {f::regular.convention, "M"}}), 1993,
       money({3500, 2600, 1560, 1101.18, 1101.17, 137.65})},
      // Mid-month real property: March, 9.5 months of 1/27.5 in the first year.
      {"SL 27.5 R",
       asset({{f::type, "R"},
              {f::placed, "031593"},
              {f::regular.method, "3"},
              {f::regular.period, "27"},
              {f::regular.cost, "100000"}}),
       1993, money({2878.79, 3636.36, 3636.36})},
      // Accelerated cost recovery, 5 years: nothing after the period but for a car.
      {"PRE 5", asset({{f::regular.method, "5"}}), 1993, money({1500, 2200, 2100, 2100, 2100, 0})},
      // Useful life with a salvage value of 1,000, placed in service on 1 July (6 months).
      {"DDB salvage", asset({{f::regular.method, "7"}, {f::salvage, "1000"}}), 1993,
       money({1800, 2880, 1728, 1036.8, 1036.8, 518.4, 0})},
      {"SL salvage", asset({{f::regular.method, "A"}, {f::salvage, "1000"}}), 1993,
       money({900, 1800, 1800, 1800, 1800, 900, 0})},
      // Sum of the years' digits, June: 7/12 of 5/15 in the first year.
      {"SYD", asset({{f::regular.method, "B"}, {f::salvage, "1000"}, {f::placed, "060193"}}), 1993,
       money({1750, 2400, 1800, 1200, 600, 1250, 0})},
      // A method letter the codes do not know, and a period of 0, give nothing.
      {"unknown", asset({{f::regular.method, "a"}}), 1993, money({0, 0})},
      {"no period", asset({{f::regular.period, "  "}}), 1993, money({0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(yearly(c.asset, c.first, static_cast<int>(c.years.size())), c.years);
  }
}

TEST_F(DepreciationRunTest, FirstYearRulesOfTheUsefulLifeMethods) {
  struct Case {
    const char* rule;
    const char* placed;
    double first_year;
  };
  // Straight line, 9,000 over 5 years: July is 6 months, August 5.
  const Case cases[] = {
      {"1", "070193", 900}, {"2", "070193", 900}, {"3", "070193", 1800}, {"1", "080193", 750},
      {"2", "080193", 900}, {"3", "080193", 0},   {"4", "080193", 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.placed);
    const std::string rule = c.rule;
    const AssetDeprArgs a = depreciate_one(
        asset({{f::regular.method, "A"}, {f::salvage, "1000"}, {f::placed, c.placed}}),
        kCalendar1993, [&](AssetDeprArgs& args) { args.FIRSTRULE = rule; });
    EXPECT_EQ(a.DEPR[1], dollars(c.first_year));
  }
}

TEST_F(DepreciationRunTest, DisposalYears) {
  struct Case {
    const char* name;
    ASSETREC asset;
    double depreciation;
    double sec179;
    float fraction;
  };
  const Case cases[] = {
      // A machine sold in its third year takes half the year's rate.
      {"year 3",
       asset({{f::placed, "070191"}, {f::disposed, "061593"}, {f::regular.prior, "5200"}}), 960, 0,
       0.5F},
      // Bought and sold in the same year: nothing, and the Section 179 expense is cleared.
      {"year 1", asset({{f::disposed, "110193"}, {f::regular.sec179, "500"}}), 0, 0, 0.5F},
      // Sold in an earlier year.
      {"earlier",
       asset({{f::placed, "070190"}, {f::disposed, "061592"}, {f::regular.prior, "9000"}}), 0, 0,
       1.0F},
      // Mid-quarter: sold in February, one eighth of the year.
      {"MQ",
       asset({{f::placed, "070191"},
              {f::disposed, "021593"},
              {f::regular.convention, "M"},
              {f::regular.prior, "4900"}}),
       255, 0, 0.125F},
      // Real property sold in June: 5.5 months.
      {"27.5 R",
       asset({{f::type, "R"},
              {f::placed, "031590"},
              {f::disposed, "061593"},
              {f::regular.method, "3"},
              {f::regular.period, "27"},
              {f::regular.cost, "100000"},
              {f::regular.prior, "10000"}}),
       1666.67, 0, 5.5F / 12.0F},
      // Useful life, rule "1": sold on 10 June, before the 16th, counts 5 months.
      {"SL salvage",
       asset({{f::regular.method, "A"},
              {f::placed, "070191"},
              {f::disposed, "061093"},
              {f::regular.prior, "3000"}}),
       833.33, 0, 5.0F / 12.0F},
      // Accelerated cost recovery: a 5-year asset sold in the year gets nothing; a 19-year
      // building placed after 22 June 1984 takes 2.5 months of its year's rate.
      {"PRE 5",
       asset({{f::regular.method, "5"},
              {f::placed, "070191"},
              {f::disposed, "061593"},
              {f::regular.prior, "3700"}}),
       0, 0, 0.5F},
      {"ASL 19 R",
       asset({{f::type, "R"},
              {f::regular.method, "6"},
              {f::regular.period, "19"},
              {f::placed, "070185"},
              {f::disposed, "031593"},
              {f::regular.cost, "120000"},
              {f::regular.prior, "50000"}}),
       1325, 0, 2.5F / 12.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AssetDeprArgs a = depreciate_one(c.asset);
    EXPECT_EQ(a.DEPR[1], dollars(c.depreciation));
    EXPECT_EQ(a.SEC179[1], dollars(c.sec179));
    EXPECT_FLOAT_EQ(a.DISPFRAC, c.fraction);
  }
}

TEST_F(DepreciationRunTest, AutomobileCapsYearByYear) {
  const ASSETREC car = asset({{f::type, "A"}, {f::regular.cost, "20000"}});
  EXPECT_EQ(yearly(car, 1993, 8), money({2860, 4600, 2750, 1675, 1675, 1675, 1675, 1675}));
  // At 60 % business use every cap is 60 % of the full one.
  EXPECT_EQ(yearly(asset({{f::type, "A"}, {f::regular.cost, "20000"}, {f::business_pct, " 60"}}),
                   1993, 2),
            money({1716, 2760}));
  // A useful-life method and an entered year's amount are never capped; a lower-case type is a
  // car as well.
  EXPECT_EQ(yearly(asset({{f::type, "a"}, {f::regular.cost, "20000"}, {f::regular.method, "7"}}),
                   1993, 1),
            money({4000}));
  EXPECT_EQ(yearly(asset({{f::type, "a"},
                          {f::regular.cost, "20000"},
                          {f::regular.convention, "F"},
                          {f::regular.year_amount, "5000.004"}}),
                   1993, 1),
            money({5000}));
}

TEST_F(DepreciationRunTest, AutomobileCapRowsByPlacementDate) {
  struct Case {
    const char* placed;
    const char* method;
    const char* period;
    const char* prior;
    TaxYear year;
    double depreciation;
  };
  const TaxYear y1984{"123183", "123184"};
  const Case cases[] = {
      // 3-year cost recovery, 25 % of 30,000 in the first year.
      {"061884", "5", " 3", "0", y1984, 7500},  // on 18 June 1984: no limit
      {"061984", "5", " 3", "0", y1984, 6000},  // the day after: 6,000 every year
      {"061984", "5", " 3", "13500", {"123185", "123186"}, 6000},
      {"010285", "5", " 3", "0", {"123184", "123185"}, 6200},
      {"040385", "5", " 3", "0", {"123184", "123185"}, 4800},
      {"123186", "5", " 3", "0", {"123185", "123186"}, 4800},
      // 5-year 200 % declining balance, 20 % of 20,000 in the first year.
      {"010187", "1", " 5", "0", {"123186", "123187"}, 2560},
      {"123193", "1", " 5", "0", kCalendar1993, 2860},
      {"010194", "1", " 5", "0", {"123193", "123194"}, 2960},
      {"010195", "1", " 5", "0", {"123194", "123195"}, 3060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + " " + c.year.end);
    const AssetDeprArgs a =
        depreciate_one(asset({{f::type, "A"},
                              {f::placed, c.placed},
                              {f::regular.method, c.method},
                              {f::regular.period, c.period},
                              {f::regular.cost, c.method[0] == '5' ? "30000" : "20000"},
                              {f::regular.prior, c.prior}}),
                       c.year);
    EXPECT_EQ(a.DEPR[1], dollars(c.depreciation));
  }
}

TEST_F(DepreciationRunTest, SectionOneSeventyNineCountsAgainstTheFirstYearCap) {
  struct Case {
    const char* cost;
    const char* sec179;
    double depreciation;
    double sec179_after;
  };
  const Case cases[] = {
      {"20000", "3000", 0, 2860},     // the expense itself is lowered to the cap
      {"13500", "1000", 1860, 1000},  // 2,500 computed, 1,860 left under the cap
      {"13500", "0", 2700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sec179);
    const AssetDeprArgs a = depreciate_one(
        asset({{f::type, "A"}, {f::regular.cost, c.cost}, {f::regular.sec179, c.sec179}}));
    EXPECT_EQ(a.DEPR[1], dollars(c.depreciation));
    EXPECT_EQ(a.SEC179[1], dollars(c.sec179_after));
  }
}

TEST_F(DepreciationRunTest, AcrsPersonalPropertyPastItsPeriod) {
  // A car of 1985 whose caps left basis after its three years keeps 37 % a year, capped.
  const TaxYear y1988{"123187", "123188"};
  for (const auto& [type, expected] : {std::pair<const char*, double>{"A", 4800}, {"N", 0}}) {
    SCOPED_TRACE(type);
    const AssetDeprArgs a = depreciate_one(asset({{f::type, type},
                                                  {f::placed, "070185"},
                                                  {f::regular.method, "5"},
                                                  {f::regular.period, " 3"},
                                                  {f::regular.cost, "30000"},
                                                  {f::regular.prior, "14400"}}),
                                           y1988);
    EXPECT_EQ(a.RECYEAR0, 4);
    EXPECT_EQ(a.DEPR[1], dollars(expected));
  }
}

TEST_F(DepreciationRunTest, EnteredAmountsAreHeldToTheBasisLeft) {
  // Accelerated cost recovery keeps an entered amount within the basis; the other methods take
  // it as entered.
  const AssetDeprArgs acrs = depreciate_one(asset({{f::regular.method, "5"},
                                                   {f::regular.convention, "F"},
                                                   {f::regular.year_amount, "5000"},
                                                   {f::regular.prior, "7000"}}));
  EXPECT_EQ(acrs.DEPR[1], Amount(3000));
  const AssetDeprArgs ddb = depreciate_one(asset({{f::regular.convention, "F"},
                                                  {f::regular.year_amount, "5000"},
                                                  {f::regular.prior, "7000"}}));
  EXPECT_EQ(ddb.DEPR[1], Amount(5000));
  // "R" takes nothing.
  EXPECT_EQ(depreciate_one(asset({{f::regular.convention, "R"}})).DEPR[1], Amount());
}

}  // namespace
}  // namespace ts::testing
