// The mid-quarter convention test over an asset file, compared byte for byte afterwards.
#include <string>
#include <vector>

#include "depreciation/mid_quarter/mid_quarter.h"
#include "platform/screen.h"
#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

ASSETREC addition(const char* placed, const char* cost, FieldValues more = {}) {
  ASSETREC r = asset({{f::placed, placed}, {f::regular.cost, cost}});
  for (const auto& [field, text] : more) r.set(field, text);
  return r;
}

class MidQuarterTest : public DepreciationRunTest {
 protected:
  // Runs MIDQTR on the assets for a Form 1120S return (its answer in TVA(102)) and returns the
  // result; the file is left in ASSETS.DAT.
  std::int16_t run_test(const std::vector<ASSETREC>& assets, const std::string& answer,
                        const TaxYear& y = kCalendar1993) {
    write_file(dir_ / "ASSETS.DAT", records(assets));
    std::int16_t result = 99;
    const int status = run_with_assets(
        [&] {
          MIDQTR(result);
          message_ = screen().row_text(24);
        },
        y, R"(, "RETTYPE": "S", "REVATTR": 112, "TVA": {"102": ")" + answer + "\"}");
    EXPECT_EQ(status, 0) << out_.str() << err_.str();
    return result;
  }
  // The file as `assets` with the regular convention of the given records (from 1) set.
  static std::string with_conventions(std::vector<ASSETREC> assets,
                                      std::vector<std::pair<int, const char*>> letters) {
    for (const auto& [i, letter] : letters) assets[i - 1].set(f::regular.convention, letter);
    return records(assets);
  }
  std::string message_;
};

TEST_F(MidQuarterTest, AdditionsAboveFortyPercentInTheLastQuarterAreMarked) {
  // 8,000 of 18,000 after September (0.4444); the prior year's asset and the November one with
  // an entered amount ("F") are not marked, the latter counted.
  const std::vector<ASSETREC> assets = {
      addition("031593", "10000"), addition("111593", "8000"), addition("111592", "50000"),
      addition("120193", "1000", {{f::regular.convention, "F"}, {f::regular.sec179, "1000"}})};
  EXPECT_EQ(run_test(assets, " "), -1);
  EXPECT_EQ(file("ASSETS.DAT"), with_conventions(assets, {{1, "M"}, {2, "M"}}));
  EXPECT_EQ(message_.substr(23, 32), " Checking Mid-Quarter - Asset 4 ");
}

TEST_F(MidQuarterTest, AtOrBelowFortyPercentOldMarksAreCleared) {
  struct Case {
    const char* name;
    const char* last_quarter;
  };
  // 4,000 of 10,000 is exactly 0.4; 2,000 of 8,000 is below.
  for (const Case& c : {Case{"at", "4000"}, Case{"below", "2000"}}) {
    SCOPED_TRACE(c.name);
    const std::vector<ASSETREC> assets = {
        addition("031593", "6000", {{f::regular.convention, "M"}}),
        addition("100193", c.last_quarter, {{f::regular.convention, "M"}}),
        addition("111592", "500", {{f::regular.convention, "M"}})};
    EXPECT_EQ(run_test(assets, "1"), 0);
    EXPECT_EQ(file("ASSETS.DAT"), with_conventions(assets, {{1, " "}, {2, " "}}));
  }
}

TEST_F(MidQuarterTest, DisposedRealPropertyAndAmortisationStayOutOfTheSums) {
  // Without the excluded records the last quarter holds 5,000 of 10,000.
  const std::vector<ASSETREC> assets = {
      addition("031593", "5000"), addition("111593", "5000"),
      // Disposed of after its placement: in neither sum, never marked.
      addition("021593", "90000", {{f::disposed, "061593"}}),
      // Real property and amortisation as stored; a lower-case "r" is an ordinary asset.
      addition("021593", "90000", {{f::type, "R"}}), addition("021593", "90000", {{f::type, "M"}}),
      addition("111593", "1", {{f::type, "r"}}),
      // Methods other than 1 to 4 count but are not marked.
      addition("031593", "0", {{f::regular.method, "5"}}),
      // An empty record (only blanks) is passed over.
      ASSETREC(std::string(kAssetRecordLength, ' '))};
  EXPECT_EQ(run_test(assets, " "), -1);
  EXPECT_EQ(file("ASSETS.DAT"), with_conventions(assets, {{1, "M"}, {2, "M"}, {6, "M"}}));
}

TEST_F(MidQuarterTest, TheAnswerDecides) {
  // Below the test's 40 %, one old mark on the March asset.
  const std::vector<ASSETREC> assets = {addition("031593", "10000", {{f::regular.convention, "M"}}),
                                        addition("111593", "1000")};
  const std::string cleared = with_conventions(assets, {{1, " "}});
  const std::string marked = with_conventions(assets, {{1, "M"}, {2, "M"}});
  struct Case {
    const char* answer;
    std::int16_t result;
    std::string file;
  };
  const Case cases[] = {
      {" ", 0, cleared}, {"1", 0, cleared}, {"2", 0, records(assets)},
      {"3", -1, marked}, {"4", 0, cleared}, {"X", 0, marked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(run_test(assets, c.answer), c.result);
    EXPECT_EQ(file("ASSETS.DAT"), c.file);
  }
}

TEST_F(MidQuarterTest, ATaxYearOverTwelveMonthsChangesNothing) {
  const std::vector<ASSETREC> assets = {addition("031593", "1000", {{f::regular.convention, "M"}}),
                                        addition("111593", "9000")};
  EXPECT_EQ(run_test(assets, "3", {"123192", "013194"}), 0);
  EXPECT_EQ(file("ASSETS.DAT"), records(assets));
  EXPECT_EQ(message_, std::string(80, ' '));  // no record was looked at
}

TEST_F(MidQuarterTest, AFiscalYearsLastQuarter) {
  // Year ending 30 June 1994: the last quarter is counted from three months before the year's
  // end with the day of DATE3, so it starts after 30 March 1994.
  const TaxYear fiscal{"063093", "063094"};
  const std::vector<ASSETREC> assets = {addition("080193", "1000"), addition("033094", "1000"),
                                        addition("033194", "1000")};
  EXPECT_EQ(run_test(assets, " ", fiscal), 0);  // 1,000 of 3,000
  EXPECT_EQ(file("ASSETS.DAT"), records(assets));
  const std::vector<ASSETREC> later = {addition("080193", "1000"), addition("033194", "1000")};
  EXPECT_EQ(run_test(later, " ", fiscal), -1);  // 1,000 of 2,000
  EXPECT_EQ(file("ASSETS.DAT"), with_conventions(later, {{1, "M"}, {2, "M"}}));
}

}  // namespace
}  // namespace ts::testing
