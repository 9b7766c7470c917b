// The depreciation schedule run and its page frame through programs of the test: channel 2's
// file compared byte for byte, the sections each asset is sorted into, the progress messages and
// the state the run leaves.
#include <string>
#include <vector>

#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

const std::string kName = "ACME TOOL WORKS";

// The schedules' page header of the test's return at a width, with its taxpayer line.
std::string header(const std::string& taxpayer, std::size_t width = 80) {
  return row("", width) + row("", width) +
         row(std::string(24, ' ') + "Supporting Schedules" + std::string(26, ' ') + "1993", width) +
         row(taxpayer, width) + row(std::string(width, '*'), width) + row("", width);
}

class ScheduleRunTest : public DepreciationRunTest {
 protected:
  // Runs `body` as program SCHED on a return of type `type` whose channel 2 writes DEPR.PRT at
  // `width` columns; the asset file is ASSETS.DAT, the tax year calendar 1993.
  int run_program(const std::function<void()>& body, const std::string& type = "C", int width = 80,
                  const std::string& extra = "") {
    registry_.add("SCHED", body);
    return run("SCHED", R"({"RETTYPE": ")" + type +
                            R"(", "TAXYEAR": "93", "ASSETFILE": "C:\\ASSETS.DAT",
      "DATE1": "010193", "DATE2": "123193", "DATE3": "123192", "REVATTR": 112,
      "HEADSTR": {"1": ")" + kName +
                            R"(", "6": "123456789"},
      "CHANNELS": {"2": {"CHFILE": "C:\\DEPR.PRT", "CHWIDTH": )" +
                            std::to_string(width) + "}}" + extra + "}");
  }
  // The schedule run of activity "C01" over `assets`.
  ScheduleRun schedule(const std::vector<ASSETREC>& assets, const std::string& extra = "") {
    write_file(dir_ / "ASSETS.DAT", records(assets));
    ScheduleRun result;
    EXPECT_EQ(
        run_program([&] { result = run_schedule("C01", " Schedule C  ACME "); }, "C", 80, extra), 0)
        << out_.str() << err_.str();
    return result;
  }
};

TEST_F(ScheduleRunTest, HeaderByReturnTypeAndWidth) {
  struct Case {
    const char* type;
    int width;
    std::string taxpayer;
  };
  const Case cases[] = {
      {"I", 80, "Name: " + pad(kName, 57) + " SSN: 123-45-6789"},
      // A Form 1041 return is a company here, unlike the statement header.
      {"F", 80, "Company: " + pad(kName, 54) + " EIN: 12-3456789"},
      {"S", 80, "Company: " + pad(kName, 54) + " EIN: 12-3456789"},
      // Narrower channels shorten the name, never the number.
      {"I", 74, "Name: " + pad(kName, 51) + " SSN: 123-45-6789"},
      {"F", 74, "Company: " + pad(kName, 49) + " EIN: 12-3456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.width));
    fs::remove(dir_ / "DEPR.PRT");
    ASSERT_EQ(run_program(
                  [] {
                    state().CHANNEL = 2;
                    STMTOPEN();
                    DEPRHEAD();
                    STMTCLOSE();
                  },
                  c.type, c.width),
              0)
        << out_.str() << err_.str();
    EXPECT_EQ(file("DEPR.PRT"), header(c.taxpayer, static_cast<std::size_t>(c.width)));
  }
}

TEST_F(ScheduleRunTest, BlocksHeadingsAndThePageCheck) {
  std::vector<int> counts;
  ASSERT_EQ(run_program([&] {
              state().CHANNEL = 2;
              STMTOPEN();
              DEPRBLOCK(HeadingBlock());  // only the rule
              HeadingBlock block;
              block[1] = "first";
              block[2] = ".   ";  // a line of "." alone is written empty
              block[4] = "fourth";
              block[5] = std::string(3, '\0');
              DEPRBLOCK(block);
              ScheduleFrame frame{55, false, 2, "Schedule C ACME"};
              section_heading(frame);
              counts.push_back(frame.lines);
              section_heading(frame);  // on the page already
              page_check(frame);       // 60 lines: a new page
              counts.push_back(frame.lines);
              page_check(frame);
              STMTCLOSE();
            }),
            0)
      << out_.str() << err_.str();
  const std::string dashes = row(std::string(80, '-'));
  const std::string heading = row("Form 4562 Schedules, Schedule C ACME") +
                              row("Part II, Line 15g - Residential Rental Property") +
                              row(std::string(74, '-')) +
                              row("      Description          Acq. Date     Basis     Life  "
                                  "Method  Deduction") +
                              dashes;
  EXPECT_EQ(file("DEPR.PRT"),
            dashes + row("first") + row("") + row("") + row("fourth") + dashes + heading + "\f" +
                header("Company: " + pad(kName, 54) + " EIN: 12-3456789") + heading);
  EXPECT_EQ(counts, (std::vector<int>{60, 10}));
}

TEST_F(ScheduleRunTest, AssetsOfEachKindAndTheirSections) {
  const std::vector<ASSETREC> assets = {
      // 1: a machine with Section 179 expense: Part I, the state report, the minimum-tax report.
      asset({{f::regular.sec179, "1000"}}),
      // 2: real property with Section 179 expense never enters Part I; residential rental (27.5).
      asset({{f::type, "R"},
             {f::regular.method, "3"},
             {f::regular.period, "27"},
             {f::regular.sec179, "1000"},
             {f::regular.cost, "100000"}}),
      // 3, 4: nonresidential real property (31.5 and 39 years), 5: ADS 40-year property.
      asset({{f::type, "R"}, {f::regular.method, "3"}, {f::regular.period, "31"}}),
      asset({{f::type, "N"}, {f::regular.method, "3"}, {f::regular.period, "39"}}),
      asset({{f::type, "R"}, {f::regular.method, "4"}, {f::regular.period, "40"}}),
      // 6, 7: listed property above and at 50 % business use.
      asset({{f::type, "A"}, {f::business_pct, " 51"}}),
      asset({{f::type, "o"}, {f::business_pct, " 50"}}),
      // 8, 9: amortisation of this year and of an earlier one: no state or minimum-tax report.
      asset({{f::type, "M"}, {f::regular.method, "3"}}),
      asset({{f::type, "M"}, {f::regular.method, "3"}, {f::placed, "070190"}}),
      // 10: disposed of before the tax year: in no section.
      asset({{f::placed, "070190"}, {f::disposed, "061592"}}),
      // 11: real property of 1985: the pre-1987 preference report.
      asset({{f::type, "R"},
             {f::regular.method, "6"},
             {f::regular.period, "19"},
             {f::placed, "070185"},
             {f::regular.year_amount, "5000"},
             {f::regular.convention, "F"}}),
      // 12: another activity.
      asset({{f::activity, "C02"}}),
      // 13: a machine of 1985 (not real property): the state report only.
      asset({{f::placed, "070185"}, {f::regular.method, "3"}, {f::regular.period, "10"}}),
  };
  const ScheduleRun run = schedule(assets);
  const std::vector<std::vector<std::int32_t>> expected = {{},
                                                           {1},
                                                           {2},
                                                           {3, 4},
                                                           {5},
                                                           {6},
                                                           {7},
                                                           {8},
                                                           {1, 2, 3, 4, 5, 6, 7},
                                                           {11},
                                                           {1, 2, 3, 4, 5, 6, 7, 11, 13},
                                                           {9}};
  for (int s = 1; s <= kSections; ++s) EXPECT_EQ(run.sections[s], expected[s]) << "section " << s;
  EXPECT_TRUE(run.overflow);
  EXPECT_EQ(run.count, 13);
}

TEST_F(ScheduleRunTest, SetupEightyThreeSwitchesOffTheStateAndMinimumTaxReports) {
  const std::vector<ASSETREC> assets = {asset(), asset({{f::type, "M"}, {f::regular.method, "3"}})};
  for (const char* setup : {"Y", " y  "}) {
    SCOPED_TRACE(setup);
    const ScheduleRun run = schedule(assets, R"(, "SETUP": {"83": ")" + std::string(setup) + "\"}");
    for (const int s : {8, 9, 10}) EXPECT_TRUE(run.sections[s].empty()) << s;
    EXPECT_EQ(run.sections[7], std::vector<std::int32_t>{2});
    EXPECT_FALSE(run.overflow);  // nothing above its capacity
  }
  // Three amortisation items of the year are more than Part VI holds.
  const ScheduleRun three =
      schedule(std::vector<ASSETREC>(3, assets[1]), R"(, "SETUP": {"83": "Y"})");
  EXPECT_EQ(three.sections[7].size(), 3U);
  EXPECT_TRUE(three.overflow);
}

TEST_F(ScheduleRunTest, SectionListsHoldAsManyAssetsAsTheFile) {
  const ScheduleRun run = schedule(std::vector<ASSETREC>(1200, asset()));
  EXPECT_EQ(run.sections[10].size(), 1200U);
  EXPECT_EQ(run.sections[10].back(), 1200);
}

TEST_F(ScheduleRunTest, ProgressOnlyAboveOneHundredRecords) {
  // The last record needs the rate table, which is missing: the run stops there with the
  // message line as the record left it.
  const ASSETREC building =
      asset({{f::type, "R"}, {f::regular.method, "5"}, {f::regular.period, "19"}});
  for (const int count : {100, 101}) {
    SCOPED_TRACE(count);
    std::vector<ASSETREC> assets(static_cast<std::size_t>(count - 1), asset({{f::activity, "X"}}));
    assets.push_back(building);
    write_file(dir_ / "ASSETS.DAT", records(assets));
    std::string message_line;
    int error = 0;
    ASSERT_EQ(run_program([&] {
                try {
                  DEPRSCHED("C01", "Schedule C");
                } catch (const RuntimeError& e) {
                  error = e.number();
                }
                message_line = screen().row_text(24);
              }),
              0)
        << out_.str() << err_.str();
    EXPECT_EQ(error, 53);
    if (count == 100) {
      EXPECT_EQ(message_line, std::string(80, ' '));
    } else {
      EXPECT_EQ(message_line.substr(27, 23), " Processing Asset  101 ");
      EXPECT_EQ(message_line.substr(1, 26), std::string(26, '\xcd'));  // the rule, redrawn
    }
  }
}

TEST_F(ScheduleRunTest, ChannelAndFileStatesAfterARun) {
  write_file(dir_ / "ASSETS.DAT", records({asset()}));
  bool asset_file_open = true;
  ASSERT_EQ(run_program([&] {
              DEPRSCHED("C01", "Schedule C");
              asset_file_open = dos().is_open(kAssetFile);
            }),
            0);
  EXPECT_FALSE(asset_file_open);
  EXPECT_EQ(saved("CHANNEL"), "2");
  EXPECT_EQ(saved("CHANNELS", "2", "CHOPEN"), "-1");
  EXPECT_TRUE(fs::exists(dir_ / "DEPR.PRT"));

  // Without an asset file the run ends with the channel open and nothing written.
  fs::remove(dir_ / "ASSETS.DAT");
  fs::remove(dir_ / "DEPR.PRT");
  ASSERT_EQ(run_program([] { DEPRSCHED("C01", "Schedule C"); }), 0) << out_.str() << err_.str();
  EXPECT_EQ(saved("CHANNEL"), "2");
  EXPECT_EQ(saved("CHANNELS", "2", "CHOPEN"), "-1");
  EXPECT_EQ(file("DEPR.PRT"), "");
  EXPECT_FALSE(fs::exists(dir_ / "ASSETS.DAT"));
}

}  // namespace
}  // namespace ts::testing
