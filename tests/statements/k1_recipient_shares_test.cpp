// The K-1 recipient shares of Forms 1120S (K1NUMSS) and 1065 (K1NUMSP), through whole runs of the
// command line on state files and slot data files written by the tests.
#include <filesystem>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "statements/k1_letters/k1_letters.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// A record of fixed fields as a text line: each value padded to its width, the line end last.
std::string record(const std::vector<std::pair<std::string, std::size_t>>& fields) {
  std::string out;
  for (const auto& [value, width] : fields) out += pad(value, width);
  return out + "\r\n";
}

constexpr int kOut1 = 4390;  // cells where the test programs keep the returned percentages
constexpr int kOut2 = 4391;

class RecipientShareTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    fs::create_directories(dir_ / "WORK");
    // Shareholders: percentage TVD(283), TVA(62), entered amount TVD(218), entered percentage
    // TVD(473); partners: profit TVD(357), loss TVD(360), loss TVD(359), TVA(68).
    write_file(dir_ / "SH.LAY", "48\r\n5\r\nD,283\r\nA,62\r\nD,218\r\nD,473\r\nX,2\r\n");
    write_file(dir_ / "PA.LAY", "47\r\n4\r\nD,357\r\nD,360\r\nD,359\r\nX,2\r\n");
    // Properties of 1120S: income TVD(411), an expense TVD(412), TVD(424); of 1065: income
    // TVD(427), an expense TVD(428).
    write_file(dir_ / "PR.LAY", "47\r\n4\r\nD,411\r\nD,412\r\nD,424\r\nX,2\r\n");
    write_file(dir_ / "PP.LAY", "32\r\n3\r\nD,427\r\nD,428\r\nX,2\r\n");
  }

  // The state of a return with slot 1 (properties) and slot 2 (recipients), FILESLOT 3.
  static std::string state_of(const std::string& recipients_layout,
                              const std::string& property_layout, const std::string& extra) {
    return state_json(R"(, "FILECOUNT": 3, "FILESLOT": 3, "CLIENTBASE": "C:\\CLI1",
        "WORKPATH": "C:\\WORK", "FILETAB": {"1": {"FTLAYOUT": ")" +
                      property_layout + R"(", "FTDATA": "PR.DAT"},
        "2": {"FTLAYOUT": ")" +
                      recipients_layout + R"(", "FTDATA": "REC.DAT"}})" + extra);
  }

  std::string cell(int n) const {
    const std::string text = saved("AMOUNTS", std::to_string(n));
    return text == "-" ? "0" : text;
  }

  // Registers "SS": K1NUMSS for each (percentage, record) in turn; the last percentage returned
  // is kept in cell kOut1.
  void shareholder_calls(std::vector<std::pair<Amount, std::int16_t>> calls) {
    registry_.add("SS", [calls] {
      for (auto [pct, rec] : calls) {
        K1NUMSS(pct, rec);
        state().AMOUNTS(kOut1) = pct;
      }
    });
  }

  void run_ok(const std::string& program, const std::string& state) {
    ASSERT_EQ(run(program, state), 0) << out_.str() << err_.str();
  }
};

const std::string kThirds = record({{"33.33333", 15}, {"N", 1}, {"", 30}}) +
                            record({{"33.33333", 15}, {"Y", 1}, {"77", 15}, {"", 15}}) +
                            record({{"33.33334", 15}, {"Y", 1}, {"", 15}, {"10", 15}});

TEST_F(RecipientShareTest, ShareholderLinesByMode) {
  write_file(dir_ / "REC.DAT", kThirds);
  // Line totals: 1000, 0, -1001, then lines 3, 4, 5 and 8 (their sum is line 16); line 1's share
  // is replaced by cell 608.
  const std::string lines = R"("750": "1000", "751": "5", "752": "-1001", "753": "300", "754": "30",
      "755": "3", "758": "-30")";
  shareholder_calls({{Amount{}, 1}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "33.33333"}, "AMOUNTS": {)" + lines + "}"));
  EXPECT_EQ(cell(3000), "333");
  EXPECT_EQ(cell(3001), "0");  // cell 608: no property division for a federal return
  EXPECT_EQ(cell(3003), "100");
  EXPECT_EQ(cell(3016), "101");  // 100 + 10 + 1 - 10
  EXPECT_EQ(cell(kOut1), "33.3333");
  EXPECT_EQ(saved("FILESLOT"), "3");

  // A passed percentage: override mode, entered values of a "Y" record used; halves up also for
  // a negative line. A second call for another shareholder without a percentage clears the mark.
  shareholder_calls({{Amount{50}, 2}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY", R"(, "AMOUNTS": {)" + lines + "}"));
  EXPECT_EQ(cell(3046), "1");
  EXPECT_EQ(cell(3000), "77");
  EXPECT_EQ(cell(3002), "-500");
  EXPECT_EQ(cell(kOut1), "50");
  shareholder_calls({{Amount{50}, 2}, {Amount{}, 3}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "33.33334"}, "AMOUNTS": {)" + lines + "}"));
  EXPECT_EQ(cell(3046), "0");
  EXPECT_EQ(cell(3000), "333");  // by percentage: the entered 10 percent is not used
  EXPECT_EQ(cell(3016), "101");

  // Override by the return's flag: the entered percentage of a "Y" record.
  shareholder_calls({{Amount{}, 3}});
  run_ok("SS",
         state_of("SH.LAY", "PR.LAY",
                  R"(, "TVD": {"283": "33.33334"}, "AMOUNTS": {"1358": "1", )" + lines + "}"));
  EXPECT_EQ(cell(3000), "100");
  EXPECT_EQ(cell(3002), "-334");

  // Remainder mode: shareholder 2 takes the remainder amounts, shareholder 1 its percentage.
  const std::string remainder = R"("796": "100", "1356": "2", "801": "444", "803": "-5")";
  shareholder_calls({{Amount{}, 2}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "33.33333"}, "AMOUNTS": {)" + lines + ", " + remainder +
                            "}"));
  EXPECT_EQ(cell(3000), "444");
  EXPECT_EQ(cell(3002), "-5");
  shareholder_calls({{Amount{}, 1}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "33.33333"}, "AMOUNTS": {)" + lines + ", " + remainder +
                            "}"));
  EXPECT_EQ(cell(3000), "333");

  // Special allocation: the rest over the allocated amount, shared over the percentage cell.
  shareholder_calls({{Amount{}, 1}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "33.33333"}, "AMOUNTS": {"1357": "1", "1400": "400",
                            "1500": "50", "1402": "1", )" +
                            lines + "}"));
  EXPECT_EQ(cell(3000), "400");  // (1000 - 400) x 0.333333 / 0.5
  EXPECT_EQ(cell(3002), "0");    // no percentage cell
}

TEST_F(RecipientShareTest, StateReturnPropertiesAddUpOverTheCopies) {
  // Three shareholders of a third each, two properties: income 1000 and 2000, expenses 100.5
  // and 0, TVD(424) 30 on the last.
  write_file(dir_ / "REC.DAT", record({{"33.33333", 15}, {"N", 1}, {"", 30}}) +
                                   record({{"33.33333", 15}, {"N", 1}, {"", 30}}) +
                                   record({{"33.33334", 15}, {"N", 1}, {"", 30}}));
  write_file(dir_ / "PR.DAT", record({{"1000", 15}, {"100.5", 15}, {"", 15}}) +
                                  record({{"2000", 15}, {"", 15}, {"30", 15}}));
  shareholder_calls({{Amount{}, 0}});
  std::vector<std::string> income, expenses, totals;
  for (int copy = 1; copy <= 3; ++copy) {
    SCOPED_TRACE(copy);
    run_ok("SS", state_of("SH.LAY", "PR.LAY",
                          R"(, "STATECODE": "CA", "COPYNO": )" + std::to_string(copy) +
                              R"(, "AMOUNTS": {"797": "3", "601": "9", "602": "1"})"));
    income.push_back(cell(603));
    expenses.push_back(cell(604));
    totals.push_back(cell(608));
    EXPECT_EQ(saved("FILESLOT"), "3");
    EXPECT_EQ(cell(kOut1), "0");  // a state return leaves the percentage as passed
  }
  // Copies 1 and 2: 333 + 667; the last copy takes what the pass gave the first two.
  EXPECT_EQ(income, (std::vector<std::string>{"1000", "1000", "1000"}));
  // Element 15 is the whole part of the expense shares: 34 (33.5 rounded up) for the first two.
  EXPECT_EQ(expenses, (std::vector<std::string>{"34", "34", "32"}));
  // 715 = 1000 - 100 + 2000 = 2900 (whole expenses); copies before the last: R(2900 / 3) + 10
  // (their own 605: R(30 / 3), 606: 0); the last: 2900 + 9 + 1 - (977 + 977) with the last
  // copy's 601 and 602.
  EXPECT_EQ(totals, (std::vector<std::string>{"977", "977", "956"}));
  EXPECT_EQ(cell(3001), "956");
  // The work file is the client's and is gone after the last copy.
  EXPECT_FALSE(fs::exists(dir_ / "WORK" / "CLI1.$$$"));
}

TEST_F(RecipientShareTest, WorkFilesOfTwoClientsStayApart) {
  write_file(dir_ / "REC.DAT",
             record({{"50", 15}, {"N", 1}, {"", 30}}) + record({{"50", 15}, {"N", 1}, {"", 30}}));
  write_file(dir_ / "PR.DAT", record({{"1001", 15}, {"", 15}, {"", 15}}));
  shareholder_calls({{Amount{}, 0}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "STATECODE": "CA", "COPYNO": 1, "AMOUNTS": {"797": "2"})"));
  const std::string first = file("WORK/CLI1.$$$");
  EXPECT_EQ(first.size(), 256u);
  // Another client's last copy in the same work folder builds and deletes its own file.
  std::string other =
      state_of("SH.LAY", "PR.LAY", R"(, "STATECODE": "CA", "COPYNO": 2, "AMOUNTS": {"797": "2"})");
  other.replace(other.find("CLI1"), 4, "CLI2");
  run_ok("SS", other);
  EXPECT_EQ(cell(603), "500");  // 1001 - R(500.5)
  EXPECT_EQ(file("WORK/CLI1.$$$"), first);
  EXPECT_FALSE(fs::exists(dir_ / "WORK" / "CLI2.$$$"));
}

TEST_F(RecipientShareTest, MissingFiles) {
  // No recipient file: nothing computed, the percentage still returned.
  shareholder_calls({{Amount{}, 1}});
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "TVD": {"283": "12.5"}, "AMOUNTS": {"3000": "7", "750": "100"})"));
  EXPECT_EQ(cell(3000), "7");
  EXPECT_EQ(cell(kOut1), "12.5");
  EXPECT_EQ(saved("FILESLOT"), "3");
  // No property file: the lines are shared, the property cells keep their values.
  write_file(dir_ / "REC.DAT", record({{"50", 15}, {"N", 1}, {"", 30}}) + "partial");
  run_ok("SS", state_of("SH.LAY", "PR.LAY",
                        R"(, "STATECODE": "CA", "COPYNO": 1, "TVD": {"283": "50"},
                            "AMOUNTS": {"797": "1",
                            "750": "100", "603": "5", "608": "6"})"));
  EXPECT_EQ(cell(3000), "50");
  EXPECT_EQ(cell(603), "5");
  EXPECT_EQ(cell(3001), "6");
}

TEST_F(RecipientShareTest, PartnerProfitAndLossShares) {
  // Partner 1: profit 40 (TVD(357)), loss 50; partner 2: loss from TVD(359) for a blank TVD(360).
  write_file(dir_ / "REC.DAT", record({{"40", 15}, {"50", 15}, {"", 15}}) +
                                   record({{"40", 15}, {"", 15}, {"25", 15}}));
  // A property at a loss of 1001.
  write_file(dir_ / "PR.DAT", record({{"", 15}, {"1001", 15}}));
  registry_.add("SP", [] {
    Amount loss{9};
    Amount profit{9};
    K1NUMSP(loss, profit, 0);
    state().AMOUNTS(kOut1) = loss;
    state().AMOUNTS(kOut2) = profit;
  });
  const std::string lines = R"("400": "1000", "401": "-1001", "402": "0", "403": "50",
      "404": "5", "405": "-3", "408": "1", "445": "99", "2001": "1")";
  run_ok("SP",
         state_of("PA.LAY", "PP.LAY", R"(, "COPYNO": 1, "AMOUNTS": {"1101": "2", )" + lines + "}"));
  EXPECT_EQ(cell(3000), "400");
  EXPECT_EQ(cell(3001), "-501");  // cell 546: whole(-1001 x 0.5), the loss part not rounded up
  EXPECT_EQ(cell(3002), "0");
  EXPECT_EQ(cell(3017), "21");  // 20 + 2 - 1 (R(-1.5)) + 0 (R(0.4))
  EXPECT_EQ(cell(3045), "0");
  EXPECT_EQ(cell(399), "-1001");
  EXPECT_EQ(cell(kOut1), "0.5");
  EXPECT_EQ(cell(kOut2), "0.4");
  EXPECT_EQ(saved("FILESLOT"), "3");

  // The last partner of the last copy takes what the pass left: -1001 less partner 1's -501.
  run_ok("SP",
         state_of("PA.LAY", "PP.LAY", R"(, "COPYNO": 2, "AMOUNTS": {"1101": "2", )" + lines + "}"));
  EXPECT_EQ(cell(3001), "-500");
  EXPECT_EQ(cell(3001 - 1), "400");
  EXPECT_EQ(cell(kOut1), "0.25");
  EXPECT_FALSE(fs::exists(dir_ / "WORK" / "CLI1.$$$"));

  // Without a property file the lines are still shared.
  fs::remove(dir_ / "PR.DAT");
  run_ok("SP",
         state_of("PA.LAY", "PP.LAY", R"(, "COPYNO": 1, "AMOUNTS": {"1101": "2", )" + lines + "}"));
  EXPECT_EQ(cell(3000), "400");
  EXPECT_EQ(cell(3001), "0");
}

}  // namespace
}  // namespace ts::testing
