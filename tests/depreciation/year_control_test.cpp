// ASSETDEPR's frame: the recovery year, the year window of its dates, the investment credit, the
// display texts and the short-year share, on assets read from a file by a program of the test.
#include <string>
#include <vector>

#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

// RECYEAR0 and RECYEAR count tax years, not twelve-month spans from the date placed in service. An
// asset from the last weeks of one year is already in year 2 on the first day of the next.
TEST_F(DepreciationRunTest, RecoveryYearOfCalendarAndFiscalYears) {
  // A TaxYear is given as the day before it starts and its last day, so this one runs from 1 July
  // 1993 to 30 June 1994.
  const TaxYear fiscal{"063093", "063094"};
  struct Case {
    const char* placed;
    TaxYear year;
    int recovery_year;
  };
  // 121592 lies in calendar 1992, which makes 1993 its year 2, and 1990 to 1993 makes four. In the
  // fiscal year 061593 falls before the start and gives 2, while 070193 is the very first day and
  // still gives 1.
  const Case cases[] = {
      {"031593", kCalendar1993, 1}, {"121592", kCalendar1993, 2}, {"010190", kCalendar1993, 4},
      {"091593", fiscal, 1},        {"061593", fiscal, 2},        {"070193", fiscal, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placed);
    const AssetDeprArgs a = depreciate_one(asset({{f::placed, c.placed}}), c.year);
    EXPECT_EQ(a.RECYEAR0, c.recovery_year);
    EXPECT_EQ(a.RECYEAR, c.recovery_year);
    EXPECT_GT(a.DEPR[1], Amount());
  }
}

TEST_F(DepreciationRunTest, AnAssetPlacedAfterTheYearGetsNothing) {
  // The entered year amount of 99 is there to prove that it is dropped too: an asset outside the
  // window gets no amount from any source.
  const AssetDeprArgs a = depreciate_one(
      asset({{f::placed, "020294"}, {f::regular.prior, "1234"}, {f::regular.year_amount, "99"}}));
  EXPECT_EQ(a.RECYEAR0, 0);
  EXPECT_EQ(a.RECYEAR, 0);
  // Books are numbered from 1, so the loop runs up to and including kBooks.
  for (int b = 1; b <= kBooks; ++b) {
    EXPECT_EQ(a.DEPR[b], Amount()) << b;
    EXPECT_EQ(a.YEARAMT[b], Amount()) << b;
  }
  // What was taken in earlier years passes through to ACCUM, even though the year itself adds
  // nothing.
  EXPECT_EQ(a.ACCUM[1], Amount(1234));
  EXPECT_EQ(a.CALLCOUNT, 2);
}

TEST_F(DepreciationRunTest, TwoDigitYearsUpToTwentyAreThisCentury) {
  // Tax year 2020: the day before it is 31 December 2019.
  const TaxYear y2020{"123119", "123120"};
  struct Case {
    const char* placed;
    std::int32_t number;
    int recovery_year;
  };
  // The century turns between 20 and 21: 20 is read as 2020, 21 as 1921. The recovery years follow
  // as 2020 - 2000 + 1 = 21 and 2020 - 1921 + 1 = 100.
  const Case cases[] = {
      {"070120", 20200701, 1}, {"070100", 20000701, 21}, {"070121", 19210701, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placed);
    const AssetDeprArgs a = depreciate_one(asset({{f::placed, c.placed}}), y2020);
    // SVCNUM is the date as a yyyymmdd number, which shows the chosen century directly.
    EXPECT_EQ(a.SVCNUM, c.number);
    EXPECT_EQ(a.RECYEAR0, c.recovery_year);
    EXPECT_EQ(a.NEXTYEAR, 2020);
    EXPECT_EQ(a.FULLYREND, "20201231");
  }
}

TEST_F(DepreciationRunTest, InvestmentCreditByCodeUseAndCap) {
  struct Case {
    const char* type;
    const char* method;
    const char* period;
    const char* code;
    const char* pct;
    double credit;
    float rate;
    double depreciation;  // book 1, after the basis reduction of the full credit
  };
  // The rate times the cost of 20,000 gives the credit, then the business share applies. The full
  // credit on type N cuts the basis by half of itself: (20,000 - 1,000) x 15 % = 2,850. The
  // reduced credit leaves the basis whole: 20,000 x 25 % = 5,000. For type O, 20,000 x 6 % x 60 %
  // = 720, and (20,000 - 360) x 60 % / 6 = 1,964.
  const Case cases[] = {
      // An automobile: 2,000 before the cap of 675 (450 for the reduced credit).
      {"A", "5", " 5", "H", "100", 675, 0.10F, 2860},
      {"A", "5", " 5", "E", "100", 450, 0.08F, 2860},
      // At half business use the cap is taken first, then the share.
      {"A", "5", " 5", "H", " 50", 337.5, 0.10F, 1430},
      {"A", "5", " 5", "H", " 40", 0, 0.10F, 1144},
      {"N", "5", " 5", "H", "100", 2000, 0.10F, 2850},
      {"N", "5", " 3", "E", "100", 800, 0.04F, 5000},
      {"O", "6", " 3", "H", " 60", 720, 0.06F, 1964},
      // Method 1 sets no rate: the rate passed in (0) stays.
      {"U", "1", " 5", "H", "100", 0, 0.0F, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.method + c.period + c.code + c.pct);
    const AssetDeprArgs a = depreciate_one(asset({{f::type, c.type},
                                                  {f::regular.method, c.method},
                                                  {f::regular.period, c.period},
                                                  {f::regular.cost, "20000"},
                                                  {f::credit_code, c.code},
                                                  {f::credit1, "300"},
                                                  {f::business_pct, c.pct}}));
    EXPECT_EQ(a.ITC, dollars(c.credit));
    // ITCAMT follows the credit worked out here, not the 300 recorded on the asset, and that holds
    // when the result is 0.
    EXPECT_EQ(a.ITCAMT, dollars(c.credit));
    // The comparison is exact, so the expected rates must be float literals. The rate is reported
    // even where the business share of 40 % leaves no credit.
    EXPECT_EQ(a.ITCRATE, c.rate);
    EXPECT_EQ(a.DEPR[1], dollars(c.depreciation));
  }
}

TEST_F(DepreciationRunTest, CreditOnlyInTheFirstYearOfCreditTypesAndNeverWithoutACode) {
  struct Case {
    const char* type;
    const char* placed;
    const char* code;
  };
  // One reason per row: a type without the credit, the second year of a type that has it, and a
  // blank code in the first year.
  const Case cases[] = {{"R", "070193", "H"}, {"N", "070192", "H"}, {"N", "070193", " "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.placed + c.code);
    // A rate of 0.5 is passed in so that a zero credit cannot come from a zero rate.
    const AssetDeprArgs a =
        depreciate_one(asset({{f::type, c.type},
                              {f::placed, c.placed},
                              {f::regular.method, "5"},
                              {f::credit_code, c.code},
                              {f::credit1, "300"},
                              {f::credit2, "  12.5"}}),
                       kCalendar1993, [](AssetDeprArgs& args) { args.ITCRATE = 0.5F; });
    EXPECT_EQ(a.ITC, Amount());
    EXPECT_EQ(a.ITCAMT, dollars(312.5));  // the recorded credit, both fields
  }
}

TEST_F(DepreciationRunTest, ARateOfAnEarlierAssetIsKeptWhenNoRuleSetsOne) {
  // ITCRATE is both input and output, so a caller that reuses its arguments carries the rate on to
  // the next asset. Here 20,000 x 0.07 = 1,400.
  const AssetDeprArgs a =
      depreciate_one(asset({{f::regular.cost, "20000"}, {f::credit_code, "E"}}), kCalendar1993,
                     [](AssetDeprArgs& args) { args.ITCRATE = 0.07F; });
  EXPECT_EQ(a.ITCRATE, 0.07F);
  EXPECT_EQ(a.ITC, Amount(1400));
}

TEST_F(DepreciationRunTest, DateTextsShowABlankForALeadingZero) {
  // Only the month loses its leading zero; the day keeps it. A blank date still prints its
  // slashes, so every text is 12 characters wide and the columns line up.
  const std::vector<AssetDeprArgs> all =
      depreciate({asset({{f::placed, "030593"}, {f::disposed, "      "}}),
                  asset({{f::placed, "120593"}, {f::disposed, "011594"}})});
  // Stops the test before the two elements are indexed if the run returned fewer.
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0].SVCTEXT, " 3 / 05 / 93");
  EXPECT_EQ(all[0].DISPTEXT, "   /    /   ");
  EXPECT_EQ(all[1].SVCTEXT, "12 / 05 / 93");
  EXPECT_EQ(all[1].DISPTEXT, " 1 / 15 / 94");
}

TEST_F(DepreciationRunTest, AShortYearTakesItsShareToFourDecimals) {
  // Seven months, June to December 1993: straight line over 5 years, half a year's 2,000.
  const TaxYear seven_months{"053193", "123193"};
  // A full year is 2,000 and the first year takes half, 1,000; seven twelfths of that is 583.3333.
  // The raw value counts ten-thousandths.
  const AssetDeprArgs a = depreciate_one(asset({{f::regular.method, "3"}}), seven_months);
  EXPECT_EQ(a.RECYEAR0, 1);
  EXPECT_FLOAT_EQ(a.YEARFRAC, 7.0F / 12.0F);
  EXPECT_EQ(a.YEARAMT[1], Amount::from_raw(5833333));  // 583.3333, not rounded to cents
  // A year's amount taken as entered is not shared.
  const AssetDeprArgs entered = depreciate_one(
      asset({{f::regular.convention, "F"}, {f::regular.year_amount, "750.25"}}), seven_months);
  // With the share applied it would be 437.6458.
  EXPECT_EQ(entered.YEARAMT[1], dollars(750.25));
}

TEST_F(DepreciationRunTest, BooksComeFromTheirOwnSets) {
  // Book 3 from the state set (straight line), book 4 from the minimum-tax set (150 %).
  const AssetDeprArgs a = depreciate_one(asset({{f::state.cost, "10000"},
                                                {f::state.method, "3"},
                                                {f::state.period, " 5"},
                                                {f::state.prior, "50"},
                                                {f::amt.cost, "10000"},
                                                {f::amt.method, "2"},
                                                {f::amt.period, " 5"},
                                                {f::amt.prior, "70"}}));
  EXPECT_EQ(a.YEARAMT[1], Amount(2000));
  EXPECT_EQ(a.YEARAMT[2], Amount(2000));
  EXPECT_EQ(a.YEARAMT[5], Amount(2000));
  // 10,000 / 5 years / 2 for the first year. The prior 50 does not lower it, as straight line
  // works on the full cost.
  EXPECT_EQ(a.YEARAMT[3], Amount(1000));
  // The rate is 150 % / 5 / 2 = 15 %, taken on 10,000 - 70 = 9,930, which gives 1,489.50.
  EXPECT_EQ(a.YEARAMT[4], dollars(1500 - 10.5));  // 150 % works on the basis left
  // The two prior amounts differ so that a mix-up of the sets would show here.
  EXPECT_EQ(a.ACCUM[3], Amount(50));
  EXPECT_EQ(a.ACCUM[4], Amount(70));
}

}  // namespace
}  // namespace ts::testing
