// The reports of the schedule run, channel 2's file compared byte for byte, and the vehicle-use
// statement on channel 1.
#include <string>
#include <vector>

#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "depreciation/vehicles/vehicles.h"
#include "platform/strings.h"
#include "tests/depreciation/depreciation_fixture.h"

namespace ts::testing {
namespace {

namespace f = asset_field;

// A line built as the reports write it: items at columns, blanks before them.
class Cols {
 public:
  // Columns count from one, so text lands at index column - 1. Gaps are filled with blanks, but
  // nothing is cut or overwritten: if the line already reaches the column, the text is simply
  // appended. Calls must therefore go left to right, with column at least 1. After at(1, "  1"),
  // at(5, "MACHINE") grows the line from 3 to 4 characters and MACHINE starts in column 5.
  Cols& at(std::size_t column, const std::string& text) {
    if (line_.size() < column - 1) line_.resize(column - 1, ' ');
    line_ += text;
    return *this;
  }
  // Adds the line end only, with no blanks after the last item, so a comparison also fixes where
  // the line stops.
  std::string end() const { return line_ + "\r\n"; }

 private:
  std::string line_;
};

// Goes into both the run's HEADSTR and the expected headers, which keeps them in step. It is
// spliced into JSON unescaped, so it must hold no quote or backslash.
const std::string kName = "ACME TOOL WORKS";

// The page header that opens each page of DEPR.PRT. The year stands in columns 71 to 74 (24 + 20 +
// 26 characters before it), and the EIN is HEADSTR 6, 123456789, with a dash after two digits.
std::string depr_header() {
  return row("") + row("") +
         row(std::string(24, ' ') + "Supporting Schedules" + std::string(26, ' ') + "1993") +
         row("Company: " + pad(kName, 54) + " EIN: 12-3456789") + row(std::string(80, '*')) +
         row("");
}

// Each test writes ASSETS.DAT, runs a program under the name SCHED and reads back the channel
// files. The expected figures also depend on the fields that asset() fills in by default: an asset
// that overrides nothing prints as a 10,000 machine of 070193 with a five-year life.
class ReportsTest : public DepreciationRunTest {
 protected:
  // Registers the body as SCHED and returns the run's exit status. The extra text is pasted just
  // before the closing brace of the state, so it must begin with a comma and hold whole members.
  // DATE1 and DATE2 bound calendar 1993 and DATE3 is the day before it; the page number 3 of
  // channel 1 shows up in the vehicle statement.
  int run_program(const std::function<void()>& body, const std::string& extra = "") {
    registry_.add("SCHED", body);
    return run("SCHED", R"({"RETTYPE": "C", "TAXYEAR": "93", "ASSETFILE": "C:\\ASSETS.DAT",
      "DATE1": "010193", "DATE2": "123193", "DATE3": "123192", "REVATTR": 112,
      "HEADSTR": {"1": ")" + kName +
                            R"(", "6": "123456789"},
      "CHANNELS": {"1": {"CHFILE": "C:\\ST1.PRT", "CHWIDTH": 80, "CHPAGE": 3},
                   "2": {"CHFILE": "C:\\DEPR.PRT", "CHWIDTH": 80}})" +
                            extra + "}");
  }
  // A failed run is recorded without ending the test, so the checks after it still execute.
  // DEPR.PRT is not removed here: a test that calls this twice has to delete it in between.
  void schedule(const std::vector<ASSETREC>& assets, const std::string& extra = "") {
    write_file(dir_ / "ASSETS.DAT", records(assets));
    EXPECT_EQ(run_program([] { DEPRSCHED("C01", "Schedule C ACME"); }, extra), 0)
        << out_.str() << err_.str();
  }
};

// Five assets go in and four come out, since the type M item is not listed. MACHINE gives half a
// year of 40 % of 10,000, or 2,000. BUILDING gives 100,000 / 27.5 for 9.5 of 12 months, or 2,879.
// OLD PRESS gives 40 % of 5,000 - 500 - 900, or 1,440.
TEST_F(ReportsTest, AssetListingWithItsTotals) {
  schedule({asset(),
            asset({{f::description, "BUILDING"},
                   {f::type, "R"},
                   {f::placed, "031593"},
                   {f::regular.method, "3"},
                   {f::regular.period, "27"},
                   {f::regular.cost, "100000"}}),
            asset({{f::type, "M"}, {f::regular.method, "3"}}),
            // Placed in service the day before the year: its Section 179 is a prior year's.
            asset({{f::description, "OLD PRESS"},
                   {f::placed, "123192"},
                   {f::regular.cost, "5000"},
                   {f::regular.sec179, "500"},
                   {f::regular.prior, "900"},
                   {f::regular.convention, "Y"},
                   {f::credit_code, "E"}}),
            // Placed in service on DATE1: this year's.
            asset({{f::description, "EDGE"},
                   {f::placed, "010193"},
                   {f::regular.cost, "3000"},
                   {f::regular.sec179, "1000"},
                   {f::business_pct, " 90"}})},
           R"(, "SETUP": {"83": "Y"})");
  const std::string heading =
      row("Form 4562 Asset Listing, Schedule C ACME") + row(std::string(74, '-')) +
      row("------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    1993") +
      row("  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr") +
      row(std::string(80, '-'));
  // The numbers arrive already padded to their field widths, because at() sets only the left edge.
  // The last three fields touch: prior fills columns 52 to 59, sec 60 to 66 and depr 67 to 74, so
  // an argument one character too long shifts everything after it.
  const auto line = [](const char* n, const char* d, const char* t, const char* date,
                       const char* pct, const char* code, const char* cost, const char* m,
                       const char* c, const char* life, const char* prior, const char* sec,
                       const char* depr) {
    return Cols()
        .at(1, n)
        .at(5, d)
        .at(18, t)
        .at(20, date)
        .at(27, pct)
        .at(32, code)
        .at(33, cost)
        .at(43, m)
        .at(45, c)
        .at(48, life)
        .at(52, prior)
        .at(60, sec)
        .at(67, depr)
        .end();
  };
  // EDGE: 90 % of 3,000 less 1,000 of Section 179, a fifth of it in the first year.
  const std::string expected =
      depr_header() + heading +
      line("  1", "MACHINE", "N", "070193", "100%", "N", "   10000", "1", "HY", "   5", "       0",
           "      0", "    2000") +
      line("  2", "BUILDING", "R", "031593", "100%", "N", "  100000", "3", "MM", "27.5", "       0",
           "      0", "    2879") +
      line("  3", "OLD PRESS", "N", "123192", "100%", "E", "    5000", "1", "Y", "   5", "     900",
           "    500", "    1440") +
      line("  4", "EDGE", "N", "010193", " 90%", "N", "    3000", "1", "HY", "   5", "       0",
           "   1000", "     340") +
      Cols().at(1, std::string(30, ' ') + std::string(44, '-')).end() +
      Cols().at(1, "Prior Year Totals").at(52, "     900").at(60, "    500").end() +
      Cols()
          .at(1, "Current Year Totals")
          .at(33, "  118000")
          .at(60, "   1000")
          .at(67, "    6659")
          .end() +
      Cols().at(1, std::string(30, ' ') + std::string(44, '=')).end() + "\f";
  // The totals follow from the four lines: cost 10,000 + 100,000 + 5,000 + 3,000 = 118,000 and
  // depreciation 2,000 + 2,879 + 1,440 + 340 = 6,659. The prior-year line takes the 500 of OLD
  // PRESS, the current-year line the 1,000 of EDGE. Comparing the whole file also shows that no
  // further section follows the listing.
  EXPECT_EQ(file("DEPR.PRT"), expected);
}

// With no asset to list, not even the page header or the column heading is written.
TEST_F(ReportsTest, AnActivityOfOnlyAmortisationListsNothing) {
  schedule({asset({{f::type, "M"}, {f::regular.method, "3"}})}, R"(, "SETUP": {"83": "Y"})");
  EXPECT_EQ(file("DEPR.PRT"), "");
}

TEST_F(ReportsTest, AnOverflowSectionPrintsAboveItsCapacity) {
  // Placed on the default date, 070193: 400,000 / 40 is 10,000 a year, and 5.5 of 12 months give
  // 4,583.
  const ASSETREC warehouse = asset({{f::description, "WAREHOUSE"},
                                    {f::type, "R"},
                                    {f::regular.method, "4"},
                                    {f::regular.period, "40"},
                                    {f::regular.cost, "400000"}});
  // Placed in March: 200,000 / 40 is 5,000 a year, and 9.5 of 12 months give 3,958.
  const ASSETREC shed = asset({{f::description, "SHED"},
                               {f::type, "R"},
                               {f::placed, "030193"},
                               {f::regular.method, "4"},
                               {f::regular.period, "40"},
                               {f::regular.cost, "200000"}});
  // Keeps the state and minimum-tax reports out of the file, so that only the listing and an
  // overflow section can appear.
  const std::string off = R"(, "SETUP": {"83": "Y"})";
  // One asset fits the form's line: the listing alone.
  schedule({warehouse}, off);
  // The file must end with the listing's double rule and a form feed. An empty file would make the
  // substr below throw, because size() - 4 wraps around.
  const std::string one = file("DEPR.PRT");
  EXPECT_EQ(one.substr(one.size() - 4), "=\r\n\f");
  EXPECT_EQ(one.find("Part II"), std::string::npos);

  // Starts the second run without a file, so the text read next comes from that run alone.
  fs::remove(dir_ / "DEPR.PRT");
  schedule({warehouse, shed}, off);
  const std::string text = file("DEPR.PRT");
  // The last rule of the listing and its form feed mark the point after which only the overflow
  // section may stand.
  const std::string listing_end = std::string(44, '=') + "\r\n\f";
  const std::size_t start = text.find(listing_end);
  // Has to stop the test here: the offset added to npos below would wrap around and compare the
  // wrong part of the file.
  ASSERT_NE(start, std::string::npos);
  // The total adds the whole-dollar figures as printed, 4,583 + 3,958 = 8,541. Adding the
  // unrounded amounts would give 8,541.67 and print 8,542.
  const std::string expected =
      depr_header() + row("Form 4562 Schedules, Schedule C ACME") +
      row("Part II, line 16c - ADS 40 Year Property") + row(std::string(74, '-')) +
      row("      Description            Date       Basis     Life   Method  Deduction") +
      row(std::string(80, '-')) +
      Cols()
          .at(1, "WAREHOUSE")
          .at(28, " 7/01/93")
          .at(37, "   400,000.")
          .at(49, " 40 yr")
          .at(60, "SL")
          .at(64, "     4,583.")
          .end() +
      Cols()
          .at(1, "SHED")
          .at(28, " 3/01/93")
          .at(37, "   200,000.")
          .at(49, " 40 yr")
          .at(60, "SL")
          .at(64, "     3,958.")
          .end() +
      Cols().at(36, "------------").at(64, "------------").end() +
      Cols().at(1, "      Total").at(37, "   600,000.").at(64, "     8,541.").end() +
      Cols().at(36, "============").at(64, "============").end() + "\r\n\r\n" +
      "\f";  // after the state report's place, the counter is not 5
  EXPECT_EQ(text.substr(start + listing_end.size()), expected);
}

// These runs leave SETUP 83 unset, so the state and minimum-tax reports are printed. The machine
// carries different federal, minimum-tax and state values, which shows which set each column is
// taken from.
TEST_F(ReportsTest, MinimumTaxAndStateReports) {
  // Federal 200 % (2,000), minimum tax 150 % (1,500), state straight line (1,000); the second
  // asset's minimum-tax figure is the larger one.
  const ASSETREC machine = asset({{f::description, "MACHINE"},
                                  {f::regular.convention, "M"},
                                  {f::placed, "021093"},
                                  {f::amt.cost, "10000"},
                                  {f::amt.method, "2"},
                                  {f::amt.period, " 7"},
                                  {f::state.cost, "10000"},
                                  {f::state.method, "3"},
                                  {f::state.period, "27"},
                                  {f::state.sec179, "  500"},
                                  {f::regular.sec179, " 1000"}});
  // Federal straight line gives 10,000 / 5 for half a year, or 1,000; the minimum-tax method gives
  // 40 % for half a year, or 2,000.
  const ASSETREC press = asset({{f::description, "PRESS"},
                                {f::regular.method, "3"},
                                {f::amt.cost, "10000"},
                                {f::amt.method, "1"},
                                {f::amt.period, " 5"}});
  schedule({machine, press});
  const std::string text = file("DEPR.PRT");
  // Looks for the line anywhere in the file, so order and section are not checked. The line end is
  // part of the search and proves that nothing follows the last item. On failure the whole report
  // is printed.
  const auto has = [&](const std::string& line) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  };
  // Section 8: federal 3,150 (87.5 % of 40 % of 9,000); minimum tax 150 % over 7 years, half a
  // year in its own convention, while the method text shows the federal "M".
  has(Cols()
          .at(1, "  1 ")
          .at(5, "MACHINE     ")
          .at(18, "021093")
          .at(25, "   10000")
          .at(34, "7  150DB mq")
          .at(45, "       0")
          .at(54, "   3150")
          .at(62, "   1071")
          .at(70, " 2079")
          .end());
  // The adjustment is federal less minimum tax, 1,000 - 2,000, and keeps its sign when the
  // minimum-tax figure is larger. In the state report below, the machine's 4,150 is 3,150 + 1,000
  // of Section 179, and its 673 is 500 plus half a year of 9,500 / 27.5. The totals add the press:
  // 4,150 + 1,000 = 5,150, less 673 leaves 4,477.
  has(Cols()
          .at(1, "  2 ")
          .at(5, "PRESS       ")
          .at(18, "070193")
          .at(25, "   10000")
          .at(34, "5  DDB   hy")
          .at(45, "       0")
          .at(54, "   1000")
          .at(62, "   2000")
          .at(70, "-1000")
          .end());
  // Section 10: the first year's Section 179 in both columns; a 27.5-year state period shows 27.
  has(Cols()
          .at(1, "  1 ")
          .at(5, "MACHINE     ")
          .at(18, "021093")
          .at(25, "   10000")
          .at(34, "27 SL    ")
          .at(45, "       0")
          .at(54, "   4150")
          .at(62, "    673")
          .at(70, " 3477")
          .end());
  // The press has no state set: its federal 1,000 is all adjustment.
  has(Cols()
          .at(1, "  Current Year Totals")
          .at(25, "   10000")
          .at(54, "   5150")
          .at(62, "    673")
          .at(70, " 4477")
          .end());
}

TEST_F(ReportsTest, PartOneAndPartFiveLines) {
  const std::string off = R"(, "SETUP": {"83": "Y"})";
  // Three Section 179 machines are more than Part I holds; four cars used 50 % or less more than
  // line 25 holds.
  const ASSETREC machine = asset({{f::regular.sec179, "1000"}});
  const ASSETREC car = asset({{f::description, "CAR"},
                              {f::type, "A"},
                              {f::business_pct, " 40"},
                              {f::regular.cost, "20000"}});
  // All four cars stay at or below 50 %, so they fall in the same section. They differ in what the
  // line has to show: no business use at all, plain use at 40 %, and a car of the year before with
  // its own Section 179 amount.
  schedule({machine, machine, machine,
            asset({{f::description, "CAR ZERO"},
                   {f::type, "A"},
                   {f::business_pct, "  0"},
                   {f::regular.cost, "20000"}}),
            car, car,
            asset({{f::description, "OLD CAR"},
                   {f::type, "A"},
                   {f::business_pct, " 40"},
                   {f::regular.cost, "20000"},
                   {f::placed, "070192"},
                   {f::regular.sec179, "300"}})},
           off);
  const std::string text = file("DEPR.PRT");
  const auto has = [&](const std::string& line) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  };
  // Takes the line end off again, since row() supplies its own. This lets Cols set the columns of
  // a line that is otherwise written the way row() builds it.
  const auto depr_row = [](const Cols& c) {
    const std::string line = c.end();
    return row(line.substr(0, line.size() - 2));
  };
  // Part I through the amount-at-column writer: the business cost ends at column 61, the
  // expense at 74.
  has(depr_row(Cols().at(1, "MACHINE").at(36, " 7/01/93").at(55, "10,000.").at(69, "1,000.")));
  // Three equal machines: 3 x 10,000 of cost and 3 x 1,000 of expense. The start columns match the
  // single line's because the amounts have the same number of characters.
  has(depr_row(Cols().at(1, "Total").at(55, "30,000.").at(69, "3,000.")));
  // Part V: no percentage at 0 %; an asset of an earlier year shows no expense.
  has(Cols()
          .at(1, "CAR ZERO")
          .at(13, " 7/01/93")
          .at(26, "   20,000.")
          .at(36, "        0.")
          .at(47, "DDB-5yr")
          .at(58, "      0.")
          .at(68, "     0.")
          .end());
  // The basis is 40 % of 20,000 less the 300 of Section 179, or 7,700. The 300 still lowers the
  // basis although the expense column shows 0 for a car placed in 1992.
  has(Cols()
          .at(1, "OLD CAR")
          .at(13, " 7/01/92")
          .at(22, " 40%")
          .at(26, "   20,000.")
          .at(36, "    7,700.")
          .at(47, "DDB-5yr")
          .at(58, "  1,760.")
          .at(68, "     0.")
          .end());
  has(row("Part V, Line 25   - Depreciation of Listed Property Used 50% OR less"));
  // No car is used more than 50 %, so the section for such property must not print even a heading.
  EXPECT_EQ(text.find("Part V, Line 24"), std::string::npos);
}

// Covers adjustments of both signs, and the case where an asset has no state fields at all.
TEST_F(ReportsTest, PreferenceStateAndPriorAmortisationReports) {
  // A 1985 building: its entered federal 3,000 against 5,300 of minimum tax (negative) and no
  // state figure (positive); a machine whose state figure is the larger one.
  const ASSETREC building = asset({{f::description, "BUILDING"},
                                   {f::type, "R"},
                                   {f::placed, "070185"},
                                   {f::regular.method, "6"},
                                   {f::regular.period, "19"},
                                   {f::regular.cost, "100000"},
                                   {f::regular.convention, "F"},
                                   {f::regular.year_amount, "3000"},
                                   {f::amt.cost, "100000"},
                                   {f::amt.method, "6"},
                                   {f::amt.period, "19"}});
  // Federal straight line gives 1,000 in the half first year and the state's method 1 gives 2,000,
  // so the state adjustment is -1,000.
  const ASSETREC machine = asset({{f::regular.method, "3"},
                                  {f::state.cost, "10000"},
                                  {f::state.method, "1"},
                                  {f::state.period, " 5"}});
  // Placed in 1990, so it counts as amortisation of an earlier year and 1993 takes a full year:
  // 15,000 / 15 = 1,000. The same record goes into the file twice.
  const ASSETREC amortisation = asset({{f::description, "LEASE COSTS"},
                                       {f::type, "M"},
                                       {f::placed, "070190"},
                                       {f::regular.method, "3"},
                                       {f::regular.period, "15"},
                                       {f::regular.cost, "15000"}});
  schedule({building, machine, amortisation, amortisation});
  const std::string text = file("DEPR.PRT");
  const auto has = [&](const std::string& line) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  };
  has(Cols()
          .at(1, "LEASE COSTS")
          .at(27, " 7/01/90")
          .at(36, "    15,000.")
          .at(57, " 15 yr")
          .at(64, "     1,000.")
          .end());
  // Section 9 starts on a page of its own after section 8.
  has(ts::concat({"\f", depr_header(), row("Form 4562 Schedules, Schedule C ACME"),
                  row("Alternative Minimum Tax/Tax Preferences"),
                  row("Accelerated depr. of real property in service before 1987")}));
  // The prior-depreciation column is fixed at 0, so this serves only assets without prior amounts.
  // Names must come padded to 12 characters, as the report writes them.
  const auto report_line = [](const char* n, const char* d, const char* date, const char* cost,
                              const char* texts, const char* regular, const char* second,
                              const char* adjustment) {
    return Cols()
        .at(1, n)
        .at(5, d)
        .at(18, date)
        .at(25, cost)
        .at(34, texts)
        .at(45, "       0")
        .at(54, regular)
        .at(62, second)
        .at(70, adjustment)
        .end();
  };
  // Minimum-tax side of the building: 3,000 - 5,300 = -2,300.
  has(report_line("  1 ", "BUILDING    ", "070185", "  100000", "19 SL    ", "   3000", "   5300",
                  "-2300"));
  // State side of the same building: with no state cost, method or period the line shows a cost of
  // 0 and the bare text "0", and the whole federal 3,000 becomes the adjustment.
  has(report_line("  1 ", "BUILDING    ", "070185", "       0", "0        ", "   3000", "      0",
                  " 3000"));
  has(report_line("  2 ", "MACHINE     ", "070193", "   10000", "5  DDB   hy", "   1000", "   2000",
                  "-1000"));
}

// Checks both sides of the limit: six vehicles produce no statement, seven produce one with all
// seven on it. Other miles are what remains of the total: 15,000 - 9,000 - 2,000 = 4,000.
TEST_F(ReportsTest, VehicleStatementAboveSixVehicles) {
  const ASSETREC car = asset({{f::type, "A"},
                              {f::total_miles, "15000"},
                              {f::business_miles, "9000"},
                              {f::commuting_miles, "2000"},
                              {f::off_duty, "Y"},
                              {f::owner5, "N"},
                              {f::personal_use, "Y"}});
  std::vector<ASSETREC> six(6, car);
  // A seventh record of lower-case type "a" must not raise the count to seven; otherwise the
  // statement would be printed.
  six.push_back(asset({{f::type, "a"}}));  // not a vehicle here
  write_file(dir_ / "ASSETS.DAT", records(six));
  ASSERT_EQ(run_program([] { VEHSTMT("C01", "Schedule C ACME"); }), 0) << err_.str();
  // The file must not even be created when there is nothing to state.
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));

  std::vector<ASSETREC> seven(7, car);
  // The subtraction still uses all seven digits: 15,000 - 1,234,567 - 2,000 = -1,221,567. With the
  // six written digits it would be -110,456, and the cut text would begin "-11045" instead of
  // "-12215".
  seven[6].set(f::business_miles, "1234567");  // seven characters: the first six are written
  write_file(dir_ / "ASSETS.DAT", records(seven));
  ASSERT_EQ(run_program([] { VEHSTMT("C01", "Schedule C ACME"); }), 0) << err_.str();
  std::string expected = row("") + row("") +
                         row(std::string(21, ' ') + "Supporting Schedules - 1993" +
                             std::string(18, ' ') + "Page:  3") +
                         row("Company: " + pad(kName, 54) + " EIN: 12-3456789") +
                         row(std::string(80, '*')) + row("") + row("") +
                         row("Information on Use of Vehicles") +
                         row("Form 4562 - Schedule C ACME") + row("") +
                         row("Vehicle   Busn.   Commuting  Other   Total  Off-Duty    5%   "
                             "Available For") +
                         row("          Miles     Miles    Miles   Miles    Use     Owner   "
                             "Personal Use") +
                         row(std::string(79, '-')) + row("");
  // Only the number, business and other miles vary. The 2000, the 15000 and the flags Y, N, Y
  // repeat the fields of car, so a change there has to be made here too.
  const auto vehicle = [](int i, const std::string& business, const std::string& other) {
    return row("  " + pad(std::to_string(i), 3) + "    " + pad(business, 6) + "    " +
               pad("2000", 6) + "   " + pad(other, 6) + "  " + pad("15000", 6) + "      Y" +
               "        N" + "           Y");
  };
  for (int i = 1; i <= 6; ++i) expected += vehicle(i, "9000", "4000");
  expected += vehicle(7, "123456", "-12215");  // other miles -1,221,567 cut to six characters
  EXPECT_EQ(file("ST1.PRT"), expected);
}

// Two conditions in one run: the cars stand at the very end of a long asset file, and the channel
// is already far down its page when the statement begins.
TEST_F(ReportsTest, VehicleStatementNearThePageEndAndInALongFile) {
  const ASSETREC car = asset({{f::type, "A"}, {f::total_miles, "15000"}});
  // 593 records of another activity before the seven cars: more than the 500 the index held.
  std::vector<ASSETREC> assets(593, asset({{f::activity, "X01"}, {f::type, "A"}}));
  // The cars become records 594 to 600, so they are found only if the search goes through the
  // whole file.
  assets.insert(assets.end(), 7, car);
  write_file(dir_ / "ASSETS.DAT", records(assets));
  // Stands for output already on the page, to go with the line count of 52 passed to the run.
  write_file(dir_ / "ST1.PRT", "earlier\r\n");
  ASSERT_EQ(run_program([] { VEHSTMT("C01", "Schedule C ACME"); }, R"(, "LINECOUNT": {"1": 52})"),
            0)
      << out_.str() << err_.str();
  const std::string text = file("ST1.PRT");
  const std::size_t footer = text.find("Continued on Page 4");
  const std::size_t title = text.find("Information on Use of Vehicles");
  // The footer has to come before the title: the statement moves to a new page first and then
  // prints whole, rather than breaking after its heading. Channel 1 starts at page 3, hence page 4
  // in both the footer and the new header.
  ASSERT_NE(footer, std::string::npos) << text;
  EXPECT_LT(footer, title);
  EXPECT_NE(text.find("Page:  4"), std::string::npos);
  // The leading line end ties the number to the start of a line, so digits inside the mileage
  // columns cannot match.
  EXPECT_NE(text.find("\r\n  7    "), std::string::npos);  // seven vehicles, no eighth
  EXPECT_EQ(text.find("\r\n  8    "), std::string::npos);
}

}  // namespace
}  // namespace ts::testing
