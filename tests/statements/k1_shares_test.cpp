// The Schedule K-1 (Form 1041) totals of the estate (FVORN29) and the beneficiary's share lines,
// through whole runs of the command line on state files; the cells compared as the runs save them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/state_block.h"
#include "statements/k1_shares/k1_shares.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

using Cells = std::vector<std::pair<int, std::string>>;

// The member "AMOUNTS" of the default cells and the cells `more` lists as JSON members
// (", \"57\": \"0\", ..."), which replace the defaults.
std::string amounts(const Cells& defaults, const std::string& more) {
  std::map<int, std::string> merged(defaults.begin(), defaults.end());
  // Each member is "CELL": "VALUE".
  for (std::size_t at = more.find('"'); at != std::string::npos; at = more.find('"', at)) {
    const std::size_t key_end = more.find('"', at + 1);
    const std::size_t value_start = more.find('"', key_end + 1);
    const std::size_t value_end = more.find('"', value_start + 1);
    if (key_end == std::string::npos || value_end == std::string::npos) break;
    merged[std::stoi(more.substr(at + 1, key_end - at - 1))] =
        more.substr(value_start + 1, value_end - value_start - 1);
    at = value_end + 1;
  }
  std::string out;
  for (const auto& [cell, value] : merged)
    out += concat({out.empty() ? "" : ", ", "\"", std::to_string(cell), "\": \"", value, "\""});
  return R"(, "AMOUNTS": {)" + out + "}";
}

struct K1Case {
  std::string name;
  std::string members;  // further state members, each starting with ", "
  Cells expected;       // amount cells after the run ("0" also for a cell left out of the file)
};

class K1SharesTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    registry_.add("K29", [] { FVORN29(); });
    registry_.add("K1A", [] {
      for (int c = 2200; c <= 2235; ++c) state().AMOUNTS(c) = Amount{};
      beneficiary_share_lines();
    });
  }

  void check(const std::string& program, const std::vector<K1Case>& cases) {
    for (const K1Case& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_EQ(run(program, state_json(c.members)), 0) << out_.str() << err_.str();
      for (const auto& [cell, value] : c.expected) {
        const std::string text = saved("AMOUNTS", std::to_string(cell));
        EXPECT_EQ(text == "-" ? "0" : text, value) << "AMOUNTS(" << cell << ")";
      }
    }
  }
};

// Interest 1000 (cell 4), dividends 500 (5), cell 775 500: G = 2000; the other-income classes
// 870 = 500 (cell 6) and 871 = 1000 (cell 3606); B = 3000; D (cell 20) below.
std::string estate(const std::string& d, const std::string& more = "") {
  return amounts(
      {{4, "1000"}, {5, "500"}, {775, "500"}, {6, "500"}, {3606, "1000"}, {57, "3000"}, {20, d}},
      more);
}

TEST_F(K1SharesTest, DeductionTakenOffTheClassesInTheOrderOfTheCode) {
  check("K29",
        {
            // Group B takes 500, then group A its ratios (over G) of the remaining 400.
            {"B_A_C",
             estate("900") + R"(, "TVA": {"135": "3"})",
             {{879, "0.5"},
              {880, "0.25"},
              {883, "0.25"},
              {835, "800"},
              {836, "400"},
              {775, "400"},
              {839, "0"},
              {843, "1000"},
              {848, "2200"},
              {849, "-2200"},
              {884, "2200"},
              {876, "0.1667"},
              {877, "0.3333"},
              {878, "0.6667"}}},
            // D above G: group A is emptied and the rest goes to 870, then 871.
            {"A_B_C_above_G",
             estate("3000") + R"(, "TVA": {"135": "1"})",
             {{835, "0"}, {836, "0"}, {775, "0"}, {839, "0"}, {843, "500"}}},
            {"C_B_A",
             estate("900") + R"(, "TVA": {"135": "5"})",
             {{835, "1000"}, {836, "500"}, {839, "500"}, {843, "100"}, {775, "500"}}},
            {"B_C_A",
             estate("2000") + R"(, "TVA": {"135": "4"})",
             {{839, "0"}, {843, "0"}, {835, "750"}, {836, "375"}, {775, "375"}}},
            // A code not above 1 takes the class ratios over B, so a blank code lowers every
            // class by its ratio of D (cell 775 and the capital-gain classes stay).
            {"blank_code",
             estate("900"),
             {{879, "0.3333"},
              {880, "0.1667"},
              {883, "0.1667"},
              {835, "700"},
              {836, "350"},
              {839, "350"},
              {843, "700"},
              {775, "500"}}},
            {"blank_code_D_above_the_classes",
             estate("5000"),
             {{835, "0"}, {836, "0"}, {839, "0"}, {843, "0"}}},
            // A grantor trust keeps its capital-gain classes whole without TVA(134).
            {"grantor_capital_gains",
             estate("900", R"(, "205": "300", "212": "-20")") + R"(, "TVA": {"1": "G"})",
             {{837, "300"}, {838, "-20"}, {868, "300"}}},
            // Without income (cell 57) no ratios over B for 870 and 871: they keep their value.
            {"no_income",
             estate("900", R"(, "57": "0")"),
             {{876, "0"}, {877, "0"}, {839, "500"}, {843, "1000"}, {835, "700"}}},
            // A code above 1 with G = 0: no class ratios; the deduction goes to 870 and 871.
            {"code_over_G_zero",
             R"(, "TVA": {"135": "2"}, "AMOUNTS": {"6": "500", "3606": "1000", "57": "1",
                 "20": "600"})",
             {{879, "0"}, {839, "500"}, {843, "400"}}},
        });
}

TEST_F(K1SharesTest, FinalYearEnteredLinesAndClearedCapitalGains) {
  check(
      "K29",
      {
          // Final year, a loss larger than the distributable loss: the whole D off each class.
          {"final_year_loss",
           estate("900", R"(, "21": "-100", "7": "-300", "205": "80")") + R"(, "TVA": {"5": "Y"})",
           {{835, "100"}, {836, "0"}, {839, "0"}, {843, "100"}, {868, "80"}, {837, "80"}}},
          {"final_year_smaller_loss",
           estate("900", R"(, "21": "-300", "7": "-100")") + R"(, "TVA": {"5": "Y"})",
           {{835, "1000"}, {836, "500"}, {839, "500"}, {843, "1000"}}},
          // Entered lines replace computed ones; cell 873 (cell 233 in a final year) clears the
          // short-term line and class although the class was copied.
          {"entered",
           estate("0", R"(, "205": "80", "233": "40", "108": "60", "52": "7")") +
               R"(, "TVA": {"5": "Y"}, "TVD": {"716": "250", "721": "11", "724": "75.9",
                    "728": "66", "736": "12", "742": "3"})",
           {{835, "250"},
            {836, "500"},
            {837, "0"},
            {868, "0"},
            {840, "11"},
            {843, "75"},
            {847, "66"},
            {849, "-1259"},
            {857, "12"},
            {858, "0"},
            {863, "7"},
            {864, "3"},
            {884, "1332"},
            {872, "60"},
            {873, "40"}}},
      });
}

// A beneficiary of an estate whose K-1 totals on entry are cells 835 = 1001.25 (line 1),
// 836 = -501.25 (line 2), 839 = 250, 840 = 100, 841 = 100, 843 = 333; FVORN29 then gives line 6
// (cell 847) from cell 108 = 2000.
std::string beneficiary(const std::string& tvd, const std::string& cells = "",
                        const std::string& more = "") {
  return R"(, "TVD": {)" + tvd + "}" +
         amounts({{835, "1001.25"},
                  {836, "-501.25"},
                  {839, "250"},
                  {840, "100"},
                  {841, "100"},
                  {843, "333"},
                  {108, "2000"},
                  {29, "1000.5"}},
                 cells) +
         more;
}

TEST_F(K1SharesTest, SharesByPercentage) {
  check("K1A",
        {
            // Step 6: p = 0.4 on every line without a line percentage; halves go up, also for
            // negative shares; 4b at TVD(813), 4c without TVD(814).
            {"first_percentage",
             beneficiary(R"("808": "40", "813": "25")"),
             {{2200, "401"},
              {2201, "-200"},
              {2204, "100"},
              {2205, "25"},
              {2206, "0"},
              {2208, "133"},
              {2212, "800"},
              {2213, "434"},
              {2214, "366"},
              {2228, "400.2"}}},
            // The second percentage adds its own part of each line.
            {"second_percentage",
             beneficiary(R"("808": "40", "810": "10")"),
             {{2200, "501"}, {2212, "1000"}, {2228, "500.25"}}},
            {"blank_percentages",
             beneficiary(""),
             {{2200, "0"}, {2201, "0"}, {2212, "0"}, {2213, "0"}, {2214, "0"}, {2228, "0"}}},
            // An amount and a percentage: not by amount, so step 6 at the percentage.
            {"amount_and_percentage",
             beneficiary(R"("807": "1000", "808": "25")", R"(, "57": "4000")"),
             {{2200, "250"}, {2212, "500"}}},
            {"estimated_tax_percentage",
             beneficiary(R"("808": "40", "815": "10")", R"(, "29": "1005")"),
             {{2228, "101"}}},
            {"estimated_tax_amount", beneficiary(R"("808": "40", "816": "55")"), {{2228, "55"}}},
            {"entered_lines",
             beneficiary(R"("808": "40", "815": "10", "1178": "12", "1163": "9", "1150": "-3")"),
             {{2228, "12"}, {2213, "9"}, {2200, "-3"}, {2214, "791"}}},
            // Capital gains with TVA(134): the amount split by Q1 = 0.6 and Q2 = 0.4 ...
            {"capital_gain_amount",
             beneficiary(R"("808": "40", "811": "300")", R"(, "837": "600", "838": "400")",
                         R"(, "TVA": {"134": "Y"})"),
             {{2202, "180"}, {2203, "120"}, {2213, "734"}}},
            // ... or the percentage of G, and nothing while the return has a loss (cell 21).
            {"capital_gain_percentage",
             beneficiary(R"("808": "40", "812": "50")", R"(, "837": "600", "838": "400")",
                         R"(, "TVA": {"134": "Y"})"),
             {{2202, "300"}, {2203, "200"}}},
            {"capital_gain_with_a_loss",
             beneficiary(R"("808": "40", "812": "50")",
                         R"(, "837": "600", "838": "400", "21": "-1")", R"(, "TVA": {"134": "Y"})"),
             {{2202, "0"}, {2203, "0"}}},
        });
}

TEST_F(K1SharesTest, SharesByAmountInEachStep) {
  check("K1A", {
                   // Step 3 (income above both tiers): R1 = 1000 / 4000, R2 = 500 / 4000, and line
                   // 6 at R3 = 500 / 1000 of the second tier.
                   {"step3",
                    beneficiary(R"("807": "1000", "809": "500")",
                                R"(, "835": "1000", "57": "4000", "2261": "2000", "2262": "1000")"),
                    {{2200, "375"}, {2212, "1000"}}},
                   // Step 4 (income above the first tier only): R2 = 600 x 2000 / (3000 x 4000).
                   {"step4",
                    beneficiary(R"("807": "1000", "809": "600")",
                                R"(, "835": "1000", "57": "4000", "2261": "2000", "2262": "3000")"),
                    {{2200, "350"}, {2212, "700"}}},
                   // Step 5: U5 = 4000 + cell 17, at most T1.
                   {"step5",
                    beneficiary(R"("807": "1000")",
                                R"(, "835": "1000", "57": "4000", "17": "500", "2261": "5000")"),
                    {{2200, "225"}, {2212, "450"}}},
                   {"step5_capped",
                    beneficiary(R"("807": "1000")",
                                R"(, "835": "1000", "57": "4000", "17": "2000", "2261": "5000")"),
                    {{2200, "250"}}},
                   // Capital gains kept out of the base leave none: the ratio is 0.
                   {"zero_base",
                    beneficiary(R"("807": "1000")", R"(, "835": "1000", "57": "1000", "837": "600",
                 "838": "400")",
                                R"(, "TVA": {"134": "Y"})"),
                    {{2200, "0"}, {2212, "0"}}},
                   {"negative_base",
                    beneficiary(R"("807": "1000")", R"(, "835": "1000", "57": "1000", "837": "700",
                 "838": "400")",
                                R"(, "TVA": {"134": "Y"})"),
                    {{2200, "0"}}},
               });
}

TEST_F(K1SharesTest, FinalYearCases) {
  // Final year, first percentage 40; cell 22 = 300, cell 20 = 100.
  auto final_year = [](const std::string& cells, const std::string& tvd = "") {
    return beneficiary(R"("808": "40")" + tvd, R"(, "22": "300", "20": "100")" + cells,
                       R"(, "TVA": {"5": "Y"})");
  };
  check("K1A", {
                   // a: a loss of the return (cell 21, no cell 7) keeps lines 1 to 5d at 0 unless
                   // entered; c: the lines up to 11d share cell 22 (a line without a source tests
                   // cell 0); b: a loss above 3000 gives line 12a |share(cell 21 - cell 7)|.
                   {"a_b_c",
                    final_year(R"(, "21": "-5000")", R"(, "1151": "77")"),
                    {{2200, "0"}, {2201, "77"}, {2212, "120"}, {2213, "0"}, {2221, "2000"}}},
                   // b with line 12a's total entered (cell 856 from TVD(735)).
                   {"b_entered_total",
                    final_year(R"(, "21": "-5000")", R"(, "735": "-250")"),
                    {{2221, "100"}}},
                   // d: a smaller loss.
                   {"d", final_year(R"(, "21": "-1000")"), {{2200, "0"}, {2221, "400"}}},
                   // Income: a shares each line; e for line 6 and for 12b and 12c at TVD(812).
                   {"a_e",
                    final_year(R"(, "21": "500", "12": "1000", "233": "500")", R"(, "812": "50")"),
                    {{2200, "401"},
                     {2201, "-200"},
                     {2212, "800"},
                     {2222, "250"},
                     {2213, "434"},
                     {2214, "366"}}},
               });
}

TEST_F(K1SharesTest, LinesTwelveBAndCOnlyInAFinalYear) {
  check("K1A", {{"not_final",
                 beneficiary(R"("808": "40", "812": "50")", R"(, "233": "500")"),
                 {{2222, "0"}, {2223, "0"}}}});
}

}  // namespace
}  // namespace ts::testing
