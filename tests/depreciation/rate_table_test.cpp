// The rate table "DEPR.TBL" and the real-property rates read from it.
#include <cstdio>
#include <string>

#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

// The percentage the test table holds at a row and column: row + column / 100 (row 36, column 10
// holds 36.10).
std::string table_value(int row, int column) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", row, column);
  return text;
}

// The 888 values in the file's order, column 12 first; commas, blanks and line ends between
// them, as a sequential read takes them.
std::string table_text(int count = 888) {
  std::string text;
  int written = 0;
  for (int column = 12; column >= 1; --column) {
    for (int row = 1; row <= 74; ++row) {
      if (written++ == count) return text;
      text += table_value(row, column);
      text += row % 10 == 0 ? "\r\n" : (row % 2 == 0 ? ", " : " ");
    }
  }
  return text;
}

class RateTableTest : public DepreciationRunTest {
 protected:
  DeprTable load() {
    DeprTable table;
    status_ = run_with_assets([&] { table = DEPRTBL(); });
    return table;
  }
  int status_ = 0;
};

TEST_F(RateTableTest, ColumnTwelveFirstRowsInOrder) {
  write_file(dir_ / "DEPR.TBL", table_text() + "99 98\r\n\x1a");  // values after the 888th
  const DeprTable t = load();
  ASSERT_EQ(status_, 0) << out_.str() << err_.str();
  EXPECT_FALSE(t.missing());
  EXPECT_FLOAT_EQ(t.rate(1, 12), 1.12F);  // the first value
  EXPECT_FLOAT_EQ(t.rate(74, 12), 74.12F);
  EXPECT_FLOAT_EQ(t.rate(1, 11), 1.11F);   // the 75th
  EXPECT_FLOAT_EQ(t.rate(74, 1), 74.01F);  // the 888th
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(t.rate(0, i), 0.0F) << i;
  for (int i = 0; i <= 74; ++i) EXPECT_EQ(t.rate(i, 0), 0.0F) << i;
  EXPECT_EQ(t.rate(75, 1), 0.0F);  // outside the table
  EXPECT_EQ(t.rate(1, 13), 0.0F);
}

TEST_F(RateTableTest, AShortOrMalformedTableStopsTheRun) {
  struct Case {
    std::string text;
    std::string report;
  };
  const Case cases[] = {
      {table_text(887), "error 62 Input past end of File in DEPR"},
      {"5, 6\r\nx7\r\n" + table_text(), "error 13 Type mismatch in DEPR"},
      {"5 6.5.1 " + table_text(), "error 13 Type mismatch in DEPR"},
  };
  for (const Case& c : cases) {
    write_file(dir_ / "DEPR.TBL", c.text);
    load();
    EXPECT_EQ(status_, 1);
    EXPECT_NE(out_.str().find(c.report), std::string::npos) << out_.str();
  }
}

TEST_F(DepreciationRunTest, RealPropertyRatesFromTheTable) {
  write_file(dir_ / "DEPR.TBL", table_text());
  struct Case {
    const char* name;
    const char* placed;
    const char* period;
    TaxYear year;
    double depreciation;  // of 100,000
  };
  const TaxYear y1984{"123183", "123184"};
  const Case cases[] = {
      // 15 years, March: row 1, column 10, 1.10 %.
      {"15 March", "030193", "15", kCalendar1993, 1100},
      // 18 years: 16 March to 22 June of 1984 read the second block unrounded (row 17), other
      // dates the third, rounded to a tenth of a percent (row 36: 36.10 % -> 36.1 %).
      {"18 15 March", "031584", "18", y1984, 36100},
      {"18 16 March", "031684", "18", y1984, 17100},
      {"18 22 June", "062284", "18", y1984, 17070},
      {"18 23 June", "062384", "18", y1984, 36100},  // column 7: 36.07 % -> 36.1 %
      // One month in service: the published rates of the first and nineteenth year.
      {"18 December", "120185", "18", {"123184", "123185"}, 400},
      {"18 December year 19", "120185", "18", {"123202", "123203"}, 3600},
      {"19 December", "120185", "19", {"123184", "123185"}, 55000},  // 55.01 % -> 55.0 %
      // A month count of 13 (placed in month 00) and a row past 74 lie outside the table.
      {"month 00", "001593", "19", kCalendar1993, 0},
      {"row 75", "070173", "19", kCalendar1993, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AssetDeprArgs a = depreciate_one(asset({{f::type, "R"},
                                                  {f::placed, c.placed},
                                                  {f::regular.method, "5"},
                                                  {f::regular.period, c.period},
                                                  {f::regular.cost, "100000"}}),
                                           c.year);
    EXPECT_EQ(a.DEPR[1], dollars(c.depreciation));
  }
}

TEST_F(DepreciationRunTest, AMissingTableStopsTheFirstRealPropertyRate) {
  // Personal property never reads the table: the run goes on as before.
  EXPECT_EQ(depreciate_one(asset()).DEPR[1], Amount(2000));
  write_file(
      dir_ / "ASSETS.DAT",
      records(
          {asset(), asset({{f::type, "R"}, {f::regular.method, "5"}, {f::regular.period, "19"}})}));
  int computed = 0;
  EXPECT_EQ(run_with_assets([&] {
              ScheduleRun run;
              start_run(run, "C01", "");
              for (std::int16_t i = 1; i <= asset_count(); ++i) {
                ASSETREC r;
                ASSETGET(i, r);
                compute_asset(run, r);
                ++computed;
              }
            }),
            1);
  EXPECT_EQ(out_.str(), "start DEPR\nerror 53 File not found in DEPR\n");
  EXPECT_EQ(computed, 1);
}

}  // namespace
}  // namespace ts::testing
