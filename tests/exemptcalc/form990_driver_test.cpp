// The Form 990 calculation driver over data files the test writes: the statement of functional
// expenses, revenue and the balance sheet, the Schedule A four-year support table and the
// section 501(h) lobbying limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exemptcalc/form990_calc/form990_calc.h"
#include "tests/exemptcalc/form990_fixture.h"

namespace ts {
namespace {

using testing::Fields;
using testing::with;

class Form990DriverTest : public testing::Form990RunTest {
 protected:
  Form990Results form990(const Fields& fields) {
    return results_of(fields, [](int file, Form990Results& c) { CALC990(file, c); });
  }
};

TEST_F(Form990DriverTest, FunctionalExpenseRowsAndColumns) {
  const Form990Results c = form990({
      // Field 47 holds only blanks: the line takes field 48.
      {47, "   "},
      {48, "500"},
      {49, "50"},
      {50, "40"},
      {51, "9"},
      {53, "8"},
      // Row 0 (54 to 57): the total field wins, the columns still count.
      {54, "1000"},
      {55, "300"},
      {56, "300"},
      {57, "300"},
      // Row 4 (70 to 73) has a blank total: the sum of its columns.
      {71, "1"},
      {72, "2"},
      {73, "3"},
      // Fields 74 and 75 are a line of their own; row 5 starts at 76.
      {75, "7"},
      {76, "100"},
      {77, "10"},
      {78, "20"},
      {79, "30"},
      // Row 15, the last (116 to 119).
      {117, "5"},
      // Rows 30 and 31 have their columns two fields apart.
      {123, "1"},
      {125, "2"},
      {127, "3"},
      {129, "50"},
      {131, "4"},
  });
  EXPECT_EQ(c(362), Amount(500));
  EXPECT_EQ(c(361), Amount(450));
  EXPECT_EQ(c(363), Amount(40));
  EXPECT_EQ(c(364), Amount(8));
  EXPECT_EQ(c(14), Amount(1000));
  EXPECT_EQ(c(18), Amount(6));
  EXPECT_EQ(c(365), Amount(7));
  EXPECT_EQ(c(19), Amount(100));
  EXPECT_EQ(c(20), Amount());
  EXPECT_EQ(c(29), Amount(5));
  EXPECT_EQ(c(30), Amount(6));
  EXPECT_EQ(c(31), Amount(50));
  EXPECT_EQ(c(32), Amount(1000 + 6 + 100 + 5 + 6 + 50 + 500 + 40 + 8 + 7));
  EXPECT_EQ(c(33), Amount(300 + 1 + 10 + 5 + 1 + 4 + 500 + 9 + 8));
  EXPECT_EQ(c(34), Amount(300 + 2 + 20 + 2));
  EXPECT_EQ(c(35), Amount(300 + 3 + 30 + 3 + 7));
}

TEST_F(Form990DriverTest, RevenueBalanceSheetAndResult) {
  const Form990Results c = form990({
      // Rows of three amounts in r, r + 2 and r + 3; r + 1 is a code. Row 310 (first group) and
      // row 345 are program service revenue, row 350 (second group) is not revenue, row 425
      // (third group) is.
      {310, "100"},
      {311, "999"},
      {312, "10"},
      {313, "1"},
      {345, "200"},
      {347, "20"},
      {348, "2"},
      {350, "400"},
      {425, "1000"},
      {427, "100"},
      {428, "10"},
      {27, "1000"},
      {28, "100"},
      {29, "10"},
      {30, "110"},
      {31, "5"},
      {34, "50"},
      {35, "20"},
      {37, "7"},
      {38, "100"},
      {39, "40"},
      {40, "10"},
      {41, "30"},
      {42, "9"},
      {43, "1000"},
      {44, "4"},
      {45, "3"},
      {46, "1"},
      {520, "100"},
      {524, "10"},
      {528, "1"},
      // Balance sheet; fields 227 and 240 are no part of the totals.
      {168, "1000"},
      {170, "500"},
      {171, "100"},
      {206, "30"},
      {207, "10"},
      {209, "50"},
      {210, "1"},
      {216, "2"},
      {217, "10"},
      {224, "20"},
      {225, "5"},
      {227, "999"},
      {236, "100"},
      {240, "999"},
      {244, "1"},
  });
  EXPECT_EQ(c(55), Amount(1700));
  EXPECT_EQ(c(56), Amount(130));
  EXPECT_EQ(c(57), Amount(13));
  EXPECT_EQ(c(58), Amount(1843));
  EXPECT_EQ(c(1), Amount(1110));
  EXPECT_EQ(c(360), Amount(1000));
  EXPECT_EQ(c(2), Amount(333));
  EXPECT_EQ(c(3), Amount(30));
  EXPECT_EQ(c(5), Amount(-20));
  EXPECT_EQ(c(6), Amount(40));
  EXPECT_EQ(c(7), Amount(5));
  EXPECT_EQ(c(8), Amount(2));
  EXPECT_EQ(c(333), Amount(1110));
  EXPECT_EQ(c(9), Amount(1110 + 333 + 5 + 30 + 7 + 40 + 5 + 2 + 1110));
  EXPECT_EQ(c(10), Amount(111));
  EXPECT_EQ(c(11), Amount(111));
  EXPECT_EQ(c(12), Amount(2642 - 111));
  EXPECT_EQ(c(37), Amount(400));
  EXPECT_EQ(c(47), Amount(1400));
  EXPECT_EQ(c(46), Amount(20));
  EXPECT_EQ(c(48), Amount(70));
  EXPECT_EQ(c(49), Amount(3));
  EXPECT_EQ(c(51), Amount(30));
  EXPECT_EQ(c(50), Amount(5));
  EXPECT_EQ(c(52), Amount(101));
  EXPECT_EQ(c(53), Amount(33));
  EXPECT_EQ(c(54), Amount(106));
  // Other changes in net assets: the change in net assets less the year's excess.
  EXPECT_EQ(c(13), Amount(101 - 30 - 2531));
}

// Schedule A support: rows 0, 2 and 6 of fields 653 + 4j and row 7 of fields 682 to 685; field
// 681 lies between them and is no part of the table.
const Fields kSupport = {
    {653, "1039"},
    {654, "2000"},
    {655, "3000"},
    {656, "4000"},
    {661, "100"},
    {662, "200"},
    {663, "300"},
    {664, "400"},
    {677, "10"},
    {678, "20"},
    {679, "30"},
    {680, "40"},
    {681, "99999"},
    {682, "1"},
    {683, "2"},
    {684, "3"},
    {685, "4"},
    {687, "55"},
    // The two further schedules: rows from 828 and from 853 by fives; field 832 is no part.
    {828, "1"},
    {829, "2"},
    {830, "3"},
    {831, "4"},
    {832, "1000"},
    {848, "10"},
    {888, "5"},
    {891, "6"}};

TEST_F(Form990DriverTest, FourYearSupportTable) {
  const Form990Results c = form990(kSupport);
  EXPECT_EQ(c(59), Amount(1039 + 2000 + 3000 + 4000));
  EXPECT_EQ(c(60), Amount());
  EXPECT_EQ(c(61), Amount(1000));
  EXPECT_EQ(c(65), Amount(100));
  EXPECT_EQ(c(66), Amount(10));
  const std::int64_t columns[4] = {1150, 2222, 3333, 4444};
  // One per cent in single precision: 1,150 x 0.01 is 11.4999997, held as 11.5 and rounded up.
  const std::int64_t one_per_cent[4] = {12, 22, 33, 44};
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(c(67 + y), Amount(columns[y])) << y;
    EXPECT_EQ(c(72 + y), Amount(columns[y] - 100 * (y + 1))) << y;
    EXPECT_EQ(c(77 + y), Amount(one_per_cent[y])) << y;
  }
  EXPECT_EQ(c(71), Amount(11149));
  EXPECT_EQ(c(76), Amount(10149));
  EXPECT_EQ(c(82), Amount(11));
  EXPECT_EQ(c(83), Amount(2));
  EXPECT_EQ(c(85), Amount(4));
  EXPECT_EQ(c(86), Amount(5));
  EXPECT_EQ(c(89), Amount(6));

  // Two per cent of C(76) only with an exact "X" in one of fields 641 to 643; field 687 only
  // without an exact "Y" in field 686. A cell not assigned keeps its zero.
  struct Case {
    const char* name;
    Fields marks;
    std::int64_t two_per_cent;
    std::int64_t field687;
  };
  const std::vector<Case> cases = {
      {"no marks", {}, 0, 55},
      {"X in 642", {{642, "X"}}, 203, 55},
      {"X with blanks in 641", {{641, " X "}}, 203, 55},
      {"lower-case x", {{643, "x"}}, 0, 55},
      {"Y in 686", {{686, "Y"}}, 0, 0},
      {"lower-case y in 686", {{686, "y"}}, 0, 55},
  };
  for (const Case& k : cases) {
    const Form990Results m = form990(with(kSupport, k.marks));
    EXPECT_EQ(m(81), Amount(k.two_per_cent)) << k.name;
    EXPECT_EQ(m(142), Amount(k.field687)) << k.name;
  }
}

TEST_F(Form990DriverTest, LobbyingNontaxableAmountByBracket) {
  struct Case {
    const char* total;
    std::int64_t nontaxable;
  };
  const std::vector<Case> cases = {
      {"0", 0},
      {"-1000", -200},
      {"500000", 100000},
      {"500001", 100000},
      {"1000000", 175000},
      {"1000010", 175001},
      {"1500000", 225000},
      {"2000000", 250000},
      {"17000000", 1000000},
      {"17000001", 1000000},
      {"99000000", 1000000},
  };
  for (const Case& k : cases) {
    // Column (a) from field 723, column (b) from 724.
    const Form990Results c = form990({{723, k.total}, {724, k.total}});
    EXPECT_EQ(c(92), Amount::from_double(std::stod(k.total))) << k.total;
    EXPECT_EQ(c(94), Amount(k.nontaxable)) << k.total;
    EXPECT_EQ(c(95), Amount(k.nontaxable)) << k.total;
  }

  // Negative expenditures: a negative nontaxable amount, the excess cells the plain differences.
  const Form990Results c = form990({{719, "100"}, {721, "200"}, {723, "-10000"}});
  EXPECT_EQ(c(92), Amount(-9700));
  EXPECT_EQ(c(94), Amount(-1940));
  EXPECT_EQ(c(96), Amount(-485));
  EXPECT_EQ(c(98), Amount(585));
  EXPECT_EQ(c(100), Amount(2240));
}

TEST_F(Form990DriverTest, LobbyingCeilingsOverFourYears) {
  // Column (a): grassroots 6,000, direct 2,000; column (b): 400 and 600; the three earlier years
  // of the lobbying nontaxable amount and of the grassroots nontaxable amount.
  const Fields fields = {{719, "6000"},   {720, "400"},   {721, "2000"},  {722, "600"},
                         {723, "100000"}, {724, "50000"}, {725, "10000"}, {726, "20000"},
                         {727, "30000"},  {731, "1000"},  {732, "2000"},  {733, "3001"},
                         {740, "1"},      {741, "1000"},  {750, "2"}};
  struct Case {
    const char* field717;
    std::int64_t nontaxable;
    std::int64_t lobbying;
    std::int64_t grassroots_nontaxable;
    std::int64_t grassroots;
    std::int64_t lobbying_ceiling;
    std::int64_t grassroots_ceiling;
  };
  // Column (a) only with an exact "Y"; 150 per cent of 11,401 is 17,101.5, rounded up.
  const std::vector<Case> cases = {
      {"Y", 21600, 8000, 5400, 6000, 122400, 17102},
      {"y", 10200, 1000, 2550, 400, 105300, 12827},
      {"", 10200, 1000, 2550, 400, 105300, 12827},
  };
  for (const Case& k : cases) {
    const Form990Results c = form990(with(fields, {{717, k.field717}}));
    EXPECT_EQ(c(94), Amount(21600)) << k.field717;
    EXPECT_EQ(c(95), Amount(10200)) << k.field717;
    EXPECT_EQ(c(98), Amount(600)) << k.field717;
    EXPECT_EQ(c(99), Amount()) << k.field717;
    EXPECT_EQ(c(100), Amount()) << k.field717;
    EXPECT_EQ(c(102), Amount(k.nontaxable)) << k.field717;
    EXPECT_EQ(c(104), Amount(k.lobbying)) << k.field717;
    EXPECT_EQ(c(105), Amount(k.grassroots_nontaxable)) << k.field717;
    EXPECT_EQ(c(107), Amount(k.grassroots)) << k.field717;
    EXPECT_EQ(c(337), Amount(60000 + k.nontaxable)) << k.field717;
    EXPECT_EQ(c(338), Amount(k.lobbying)) << k.field717;
    EXPECT_EQ(c(339), Amount(6001 + k.grassroots_nontaxable)) << k.field717;
    EXPECT_EQ(c(340), Amount(k.grassroots)) << k.field717;
    EXPECT_EQ(c(103), Amount(k.lobbying_ceiling)) << k.field717;
    EXPECT_EQ(c(106), Amount(k.grassroots_ceiling)) << k.field717;
    EXPECT_EQ(c(108), Amount(3)) << k.field717;
  }
}

}  // namespace
}  // namespace ts
