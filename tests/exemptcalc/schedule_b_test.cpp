// The Form 5500 Schedule B funding account of last year's fields, run inside a program over the
// prior-year field table the test fills.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/state_block.h"
#include "exemptcalc/schedule_b/schedule_b.h"
#include "tests/exemptcalc/form990_fixture.h"

namespace ts {
namespace {

using testing::Fields;
using testing::with;

// The cells a case checks: cell number to whole or four-decimal amount.
using Cells = std::map<std::int32_t, Amount>;

// Fields and the cells they must give.
struct CellCase {
  const char* name;
  Fields fields;
  Cells cells;
};

Amount units(std::int64_t whole) {
  return Amount(whole);
}

class ScheduleBTest : public testing::TransferRunTest {
 protected:
  // The results of the calculation over PYFIELDS (0 to 977, as a Form 5500 client's) holding
  // the fields.
  ScheduleBResults schedule_b(const Fields& fields) {
    ScheduleBResults cells = make_schedule_b_results();
    run_ok([&] {
      PriorYearFields& py = state().PYFIELDS;
      py.redim(977);
      for (const auto& [field, text] : fields) py(field) = text;
      CALC55_93(py, cells);
    });
    return cells;
  }

  // Each case's cells after a calculation over its fields.
  void expect_cells(const std::vector<CellCase>& cases) {
    for (const CellCase& k : cases) {
      const ScheduleBResults c = schedule_b(k.fields);
      for (const auto& [cell, amount] : k.cells)
        EXPECT_EQ(c(cell), amount) << k.name << ": cell " << cell;
    }
  }
};

// A plan 60 per cent funded on a current liability of 1,000,000 entered in field 840, plan year
// beginning 1 July 1992, funding method "C" with 120 participants.
const Fields kPlan = {{7, " c "},      {9, "070192"},    {368, "120"},
                      {774, "600000"}, {840, "1000000"}, {845, "50000"}};

TEST_F(ScheduleBTest, FundingAccountOfAPartlyFundedPlan) {
  // Charges: 781 and the additional funding charge; credits: the amortization schedule (727,
  // 730), 798 and 808; the alternative standard by a lower-case "y".
  const Fields fields = with(kPlan, {{781, "10000"},
                                     {727, "5000"},
                                     {730, "1000"},
                                     {798, "100"},
                                     {806, "y"},
                                     {807, "10000"},
                                     {808, "500"},
                                     {811, "100"}});
  const ScheduleBResults c = schedule_b(fields);
  const std::vector<std::pair<std::int32_t, std::int64_t>> cells =
      {{58, 0},      {59, 6000},   {70, 1000000}, {71, 600000},
       {72, 60},     {73, 400000},  // unfunded current liability
       {74, 400000}, {75, 24},      // 30 - 0.25 x 25 = 23.75
       {76, 96000},  {77, 96000},  {78, 40},      {79, 10},
       {80, 2000},  // 50,000 x 40 x 10 / 10,000
       {81, 2000},   {82, 98000},  {83, 98000},   {84, 98000},
       {85, 40},  // 2 x (120 - 100)
       {86, 39200},  {62, 39200},  {63, 49200},   {64, 100},
       {65, 6600},   {66, 0},      {67, 42600},   {98, 10500},
       {99, 6100},   {95, 4400}};
  for (const auto& [cell, amount] : cells) EXPECT_EQ(c(cell), units(amount)) << "cell " << cell;
  // Cells the calculation does not name stay 0.
  for (const std::int32_t cell : {0, 57, 60, 61, 68, 69, 87, 94, 96, 97, 100, 104})
    EXPECT_EQ(c(cell), Amount()) << "cell " << cell;
}

TEST_F(ScheduleBTest, FundedPercentageAndApplicablePercentage) {
  const Fields liability = {{840, "1000000"}};
  const std::vector<CellCase> cases = {
      {"35.5 per cent: 29.875 rounds to 30",
       with(liability, {{774, "355000"}}),
       {{72, Amount::from_raw(355000)}, {75, units(30)}, {76, units(193500)}}},
      {"30 per cent: no increase below 35",
       with(liability, {{774, "300000"}}),
       {{72, units(30)}, {75, units(30)}, {76, units(210000)}}},
      {"37 per cent: 29.5 rounds up",
       with(liability, {{774, "370000"}}),
       {{75, units(30)}, {76, units(189000)}}},
      {"39 per cent: 29",
       with(liability, {{774, "390000"}}),
       {{75, units(29)}, {76, units(176900)}}},
      {"a third: four decimals",
       {{774, "1"}, {840, "3"}},
       {{72, Amount::from_raw(333333)}, {78, Amount::from_raw(666667)}}},
      {"old liability covers the unfunded amount",
       with(liability, {{774, "600000"}, {841, "300000"}, {842, "100000"}}),
       {{73, units(400000)}, {74, units(0)}, {75, units(0)}, {76, units(0)}}},
      {"prior credits above the assets: assets 0",
       with(liability, {{774, "600000"}, {793, "700000"}}),
       {{71, units(0)},
        {72, units(0)},
        {73, units(1000000)},
        {75, units(30)},
        {76, units(300000)},
        {78, units(100)}}},
      {"840 blank: the sum of 716, 719 and 722",
       {{716, "500000"}, {719, "300000"}, {722, "200000"}, {774, "600000"}},
       {{58, units(1000000)}, {70, units(1000000)}, {72, units(60)}}},
      {"840 blank and the sum 0: no percentage",
       {{716, "400000"}, {719, "100000"}, {722, "-500000"}, {774, "600000"}},
       {{58, units(0)},
        {70, units(0)},
        {72, units(0)},
        {78, units(100)},
        {73, units(-600000)},
        {75, units(0)}}},
      {"840 entered as 0 wins over the sum",
       {{716, "1000000"}, {774, "600000"}, {840, "0"}},
       {{58, units(1000000)}, {70, units(0)}, {72, units(0)}}},
  };
  expect_cells(cases);
}

TEST_F(ScheduleBTest, YearFactorOfThePlanYear) {
  struct Case {
    const char* date;
    std::int64_t factor;
  };
  // Field 846 (1,500) is the contingent amount whenever it is greater than cell 80.
  for (const Case& k :
       {Case{"070192", 10}, Case{"07/01/92", 10}, Case{"70192", 10}, Case{"010193", 15},
        Case{"01/01/1993  ", 15}, Case{"010194", 0}, Case{"123191", 0}, Case{"", 0}}) {
    const ScheduleBResults c = schedule_b(with(kPlan, {{9, k.date}, {846, "1500"}}));
    EXPECT_EQ(c(79), units(k.factor)) << k.date;
    EXPECT_EQ(c(80), units(k.factor * 200)) << k.date;  // 50,000 x 40 x factor / 10,000
    EXPECT_EQ(c(81), units(k.factor == 0 ? 1500 : k.factor * 200)) << k.date;
  }
}

TEST_F(ScheduleBTest, ChargeLimitsAndSmallPlanRule) {
  // The plan's charge before the small-plan rule is 98,000.
  const std::vector<CellCase> cases = {
      {"C, 100 participants", with(kPlan, {{368, "100"}}), {{85, units(0)}, {86, units(0)}}},
      {"C, 101 participants", with(kPlan, {{368, "101"}}), {{85, units(2)}, {86, units(1960)}}},
      {"r, 149 participants",
       with(kPlan, {{7, "r"}, {368, "149"}}),
       {{85, units(98)}, {86, units(96040)}}},
      {"R, 150 participants",
       with(kPlan, {{7, "  R"}, {368, "150"}}),
       {{85, units(100)}, {86, units(98000)}}},
      {"C, 200 participants", with(kPlan, {{368, "200"}}), {{85, units(100)}}},
      // No field gives the count of the other funding methods: 0.
      {"F",
       with(kPlan, {{7, "F"}, {368, "200"}}),
       {{85, units(0)}, {86, units(0)}, {62, units(0)}}},
      {"another method", with(kPlan, {{7, "S"}, {368, "200"}}), {{85, units(0)}}},
      {"no method", with(kPlan, {{7, ""}, {368, "200"}}), {{85, units(0)}}},
      {"CR", with(kPlan, {{7, "CR"}, {368, "200"}}), {{85, units(0)}}},
      // An entered additional funding charge is the one used, 0 included.
      {"791 entered", with(kPlan, {{791, "5000"}}), {{86, units(39200)}, {62, units(5000)}}},
      {"791 entered as 0", with(kPlan, {{791, "0"}}), {{62, units(0)}, {63, units(0)}}},
      {"the deficit contribution not above 844",
       with(kPlan, {{843, "4000"}, {844, "100000"}, {846, "1500"}}),
       {{77, units(100000)}, {82, units(2000)}, {83, units(2000)}}},
      {"limited to the unfunded current liability",
       with(kPlan, {{846, "500000"}, {847, "7"}}),
       {{81, units(500000)}, {82, units(596000)}, {83, units(400000)}, {84, units(400007)}}},
  };
  expect_cells(cases);
}

TEST_F(ScheduleBTest, BalanceAndAlternativeStandard) {
  // Without a current liability the additional funding charge is 0: the charges are 781's.
  const std::vector<CellCase> cases = {
      {"credits equal to charges",
       {{781, "1000"}, {783, "500"}, {793, "1000"}, {800, "500"}},
       {{63, units(1500)}, {65, units(1500)}, {66, units(0)}, {67, units(0)}}},
      {"credit balance",
       {{781, "1000"}, {786, "250.5"}, {797, "1000"}, {799, "1500"}},
       {{63, Amount::from_raw(12505000)},
        {65, units(2500)},
        {66, Amount::from_raw(12495000)},
        {67, units(0)}}},
      {"funding deficiency",
       {{781, "1000"}, {794, "2000"}, {790, "1"}, {801, "2"}, {798, "3"}},
       {{63, units(3003)}, {65, units(3)}, {66, units(0)}, {67, units(3000)}}},
      {"alternative standard by Y",
       {{806, "Y"}, {807, "300"}, {810, "5"}, {811, "100"}, {727, "40"}, {769, "10"}},
       {{59, units(50)}, {98, units(305)}, {99, units(150)}, {95, units(155)}, {66, units(50)}}},
      {"alternative standard by 1",
       {{806, " 1 "}, {808, "300"}, {811, "100"}},
       {{98, units(300)}, {95, units(200)}, {66, units(300)}}},
      {"alternative credits above charges",
       {{806, "Y"}, {809, "100"}, {811, "200"}},
       {{98, units(100)}, {99, units(200)}, {95, units(0)}}},
      {"no yes-flag",
       {{806, "N"}, {807, "300"}, {811, "100"}},
       {{98, units(0)}, {99, units(0)}, {95, units(0)}}},
  };
  expect_cells(cases);
}

}  // namespace
}  // namespace ts
