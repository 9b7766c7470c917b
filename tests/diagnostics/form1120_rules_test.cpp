// The Form 1120 check kinds through whole runs of CVETKA: one rule per run, a state that fails it
// and one that passes; the report names exactly the failed rule, and a passed rule leaves none.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "diagnostics/report/report.h"
#include "platform/dos.h"
#include "platform/help_library.h"
#include "programs/program_table.h"
#include "tests/support/help_library_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// One row of the table: a rule and two client states for it. rule_line turns the rule half into a
// line of the rule list, and run puts one of the states into the program's input, so a new check
// kind needs only a new row.
struct KindCase {
  // Shown as the trace when a row fails, so it should tell apart rows of the same kind.
  const char* what;
  int kind;
  // Needs all four pairs, since the text goes into the rule line as it stands and the later fields
  // are found by their place; unused pairs are written "A,0".
  const char* operands;  // S1 to S4 as "A,7,B,2,C,3,D,4"
  // Written after the operands in this order. In the rows that use n1 to n3 they are indexes into
  // AMOUNTS, such as 40 and 41.
  int ctr, n1, n2, n3;
  // A fragment of JSON members without outer braces, because run joins it to members of its own.
  // Null when the kind has no state that fails it; that run is then left out.
  const char* failing;  // state members of a return that fails the rule
  // Must not be null, as the test uses it for every row. Where a check has a limit, the two states
  // sit close on either side of it: 250001 fails kind 18 and 250000 passes.
  const char* passing;  // and of one that passes it
};

// Rule numbers are the row numbers + 1, so each message names its row.
const KindCase kCases[] = {
    {"1 blank", 1, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": " x"})", R"("TVD": {"5": "x"})"},
    {"3 one of three blank", 3, "D,5,D,6,D,7,A,0", 0, 0, 0, 0, R"("TVD": {"5": "a", "6": "b"})",
     R"("TVD": {"5": "a", "6": "b", "7": "c"})"},
    {"4 length 8", 4, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": " 12345678"})",
     R"("TVD": {"5": "123456789"})"},
    {"4 length 4 and 5", 4, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "1234"})",
     R"("TVD": {"5": "12345"})"},
    {"6 cell without entry", 6, "D,5,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "1"})",
     R"("AMOUNTS": {"40": "1"}, "TVD": {"5": "x"})"},
    {"7", 7, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x"})",
     R"("TVD": {"5": "x", "6": "y"})"},
    {"10", 10, "A,9,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"9": "Y"})", R"("TVA": {"9": "N"})"},
    {"15", 15, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("SETUP": {"1": "x"})",
     R"("SETUP": {"70": "FIRM"})"},
    {"16 no preparer file", 16, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVB": {"2": "P9"})",
     R"("TVB": {"2": "  "})"},
    {"17", 17, "D,5,D,6,D,7,A,0", 0, 40, 0, 0, R"("TVD": {"5": "61"}, "AMOUNTS": {"40": "100"})",
     R"("TVD": {"5": "30", "6": "30"}, "AMOUNTS": {"40": "100"})"},
    {"18", 18, "D,5,D,6,D,7,D,8", 0, 0, 0, 0, R"("TVD": {"7": "250001"})",
     R"("TVD": {"7": "250000"})"},
    {"19 bounds", 19, "D,5,D,6,D,7,D,8", 0, 0, 0, 0, R"("TVD": {"7": "150001"})",
     R"("TVD": {"7": "150000"})"},
    {"19 upper bound", 19, "D,5,D,6,D,7,D,8", 0, 0, 0, 0, R"("TVD": {"7": "249999"})",
     R"("TVD": {"7": "250000"})"},
    {"21", 21, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("AMOUNTS": {"12": "2", "911": "1"})",
     R"("AMOUNTS": {"12": "1", "911": "1"})"},
    {"23 r = 0 passes", 23, "A,0,A,0,A,0,A,0", 0, 0, 0, 0,
     R"("TVD": {"138": "30"}, "AMOUNTS": {"83": "40"})",
     R"("TVD": {"138": "30"}, "AMOUNTS": {"83": "30"})"},
    {"24", 24, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "-1"})",
     R"("AMOUNTS": {"40": "0"})"},
    {"29", 29, "D,5,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "1"})",
     R"("AMOUNTS": {"40": "1"}, "TVD": {"5": "2"})"},
    {"30", 30, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"43": "Y"})", R"("TVA": {"43": "N"})"},
    {"35", 35, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "0.5"})", R"("TVD": {"5": "0"})"},
    {"39", 39, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"29": "a", "30": "b", "31": "c"})",
     R"("TVD": {"29": "a", "30": "b", "31": "c", "32": "d"})"},
    {"42", 42, "A,0,A,0,A,0,A,0", 0, 40, 41, 0, R"("AMOUNTS": {"40": "2", "41": "1"})",
     R"("AMOUNTS": {"40": "1", "41": "1"})"},
    {"47 all blank", 47, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"9": "0"})",
     R"("TVD": {"71": "1"})"},
    {"48", 48, "D,5,A,0,A,0,A,0", 0, 40, 0, 0, R"("TVD": {"5": "2"}, "AMOUNTS": {"40": "1"})",
     R"("TVD": {"5": "1"}, "AMOUNTS": {"40": "1"})"},
    {"49 percentages", 49, "D,20,A,0,A,0,A,0", 2, 0, 0, 0,
     R"("TVF": {"2": "A", "3": "B"}, "TVD": {"20": "60", "22": "41"})",
     R"("TVF": {"2": "A"}, "TVD": {"20": "60", "22": "41"})"},
    {"54", 54, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x", "6": "50001"})",
     R"("TVD": {"5": "x", "6": "50000"})"},
    {"64", 64, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "123"})", R"("TVD": {"5": "1234"})"},
    {"81 name without code 10", 81, "A,0,A,0,A,0,A,0", 0, 0, 0, 0,
     R"("TVH": {"5": "CORP"}, "TVC": {"64": "9", "65": "123186"})",
     R"("TVH": {"5": "CORP"}, "TVC": {"64": "10", "65": "123186"})"},
    {"93 above 32767", 93, "A,0,A,0,A,0,A,0", 0, 0, 0, 0,
     R"("AMOUNTS": {"803": "30000", "804": "30000", "805": "59999"})",
     R"("AMOUNTS": {"803": "30000", "804": "30000", "805": "60000"})"},
    {"105", 105, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVC": {"1": "x"})",
     R"("TVC": {"50": "123194"})"},
    {"119", 119, "C,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVC": {"5": "091695"})",
     R"("TVC": {"5": "091595"})"},
    {"120 first entry", 120, "D,5,D,6,A,0,A,0", 0, 0, 0, 0,
     R"("TVA": {"100": "Y"}, "TVH": {"22": "NAME"}, "TVD": {"5": "x"})",
     R"("TVA": {"100": "Y"}, "TVH": {"22": "NAME"}, "TVD": {"5": "x", "6": "y"})"},
    {"121", 121, "C,5,C,6,A,0,A,0", 0, 0, 0, 0,
     R"("TVC": {"183": "x", "5": "010194", "6": "010294"})",
     R"("TVC": {"183": "x", "5": "010194", "6": "010194"})"},
    {"127", 127, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"66": "1000001"})",
     R"("TVD": {"66": "1000000"})"},
    {"31", 31, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"44": "Y"})", R"("TVA": {"44": "N"})"},
    {"32", 32, "A,5,A,6,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"5": "Y", "6": "Y"})",
     R"("TVA": {"5": "Y"})"},
    {"33", 33, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"63": "Y"}, "TVD": {"188": "1"})",
     R"("TVA": {"63": "Y"}, "TVD": {"188": "1", "189": "2", "190": "3", "191": "4"})"},
    {"34", 34, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"44": "Y"})", R"("TVA": {"44": "N"})"},
    {"36", 36, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"190": "1", "5": "x"})",
     R"("TVD": {"190": "1", "5": "x", "6": "y"})"},
    {"38", 38, "D,5,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "1"}, "TVD": {"5": "1"})",
     R"("AMOUNTS": {"40": "1"})"},
    {"40", 40, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"41": "1"})",
     R"("AMOUNTS": {"40": "1"})"},
    {"44", 44, "A,0,A,0,A,0,A,0", 0, 40, 41, 0, R"("AMOUNTS": {"40": "1"})",
     R"("AMOUNTS": {"40": "1", "41": "1"})"},
    {"50 as 49", 50, "D,20,A,0,A,0,A,0", 1, 0, 0, 0,
     R"("TVF": {"2": "A", "3": "B"}, "TVD": {"20": "60", "21": "41"})",
     R"("TVF": {"2": "A", "3": "B"}, "TVD": {"20": "60", "21": "40"})"},
    {"51", 51, "D,5,D,6,D,7,A,0", 0, 40, 41, 42,
     R"("TVD": {"5": "0.5"}, "AMOUNTS": {"40": "100", "41": "6", "42": "10"})",
     R"("TVD": {"5": "0.5"}, "AMOUNTS": {"40": "100", "41": "5", "42": "10"})"},
    {"53", 53, "A,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"5": "Y"})",
     R"("TVA": {"5": "Y"}, "TVD": {"79": "a", "80": "b", "81": "c", "82": "d", "83": "e"})"},
    {"55", 55, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x", "6": "25001"})",
     R"("TVD": {"6": "25001"})"},
    {"56", 56, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x", "6": "11751"})",
     R"("TVD": {"5": "x", "6": "11750"})"},
    {"57", 57, "A,5,A,6,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"5": "Y", "6": "Y"})",
     R"("TVA": {"6": "Y"})"},
    {"61", 61, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "-1"})",
     R"("AMOUNTS": {"41": "1"})"},
    {"65", 65, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x"})", R"("TVD": {"6": "x"})"},
    {"66", 66, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"18": "Y"})",
     R"("TVA": {"18": "1", "19": "1", "20": "1", "21": "1", "22": "1", "23": "1", "24": "1",
        "25": "1", "26": "1", "27": "1"})"},
    {"67", 67, "A,5,D,6,D,7,A,0", 0, 0, 0, 0, R"("TVA": {"5": "Y"})",
     R"("TVA": {"5": "Y"}, "TVD": {"7": "x"})"},
    {"69", 69, "A,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"5": "Y"})",
     R"("TVA": {"5": "Y"}, "TVD": {"6": "x"})"},
    {"70", 70, "D,5,A,0,A,0,A,0", 0, 40, 0, 0,
     R"("TVA": {"34": "Y"}, "TVD": {"5": "2"}, "AMOUNTS": {"40": "1"})",
     R"("TVA": {"34": "Y"}, "TVD": {"5": "1"}, "AMOUNTS": {"40": "1"})"},
    {"75", 75, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "x"})", R"("TVD": {"6": "x"})"},
    {"83", 83, "D,20,A,0,A,0,A,0", 2, 0, 0, 0, R"("TVH": {"6": "NAME"}, "TVD": {"20": "x"})",
     R"("TVH": {"6": "NAME"}, "TVD": {"22": "x"})"},
    {"94", 94, "A,0,A,0,A,0,A,0", 0, 40, 41, 0, R"("AMOUNTS": {"40": "1", "41": "17499"})",
     R"("AMOUNTS": {"40": "1", "41": "17500"})"},
    {"97", 97, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "0"})",
     R"("AMOUNTS": {"40": "1"})"},
    {"99", 99, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVD": {"5": "0.6", "6": "1"})",
     R"("TVD": {"5": "0.4", "6": "1"})"},
    {"101", 101, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"40": "1"})",
     R"("AMOUNTS": {"40": "0"})"},
    {"103", 103, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"17": "Y"}, "TVD": {"293": "1"})",
     R"("TVA": {"17": "Y"}, "TVD": {"293": "1", "294": "2"})"},
    {"104", 104, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVF": {"19": "ITEM"})",
     R"("TVF": {"19": "ITEM"}, "TVC": {"53": "010194"})"},
    {"106", 106, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVF": {"18": "ITEM"})",
     R"("TVF": {"18": "ITEM"}, "TVD": {"440": "1"})"},
    {"107", 107, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVF": {"17": "ITEM"}, "TVD": {"438": "1"})",
     R"("TVF": {"17": "ITEM"}, "TVD": {"438": "1", "439": "1"})"},
    {"110", 110, "A,0,A,0,A,0,A,0", 0, 0, 0, 0,
     R"("TVF": {"17": "ITEM"}, "TVC": {"51": "020194", "50": "010194"})",
     R"("TVF": {"17": "ITEM"}, "TVC": {"51": "010194", "50": "010194"})"},
    {"115", 115, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVH": {"12": "X"})",
     R"("TVH": {"12": "X"}, "TVD": {"6": "x"})"},
    {"117", 117, "D,5,D,6,A,0,A,0", 0, 0, 0, 0, R"("TVH": {"18": "X"})",
     R"("TVH": {"18": "X"}, "TVD": {"5": "x"})"},
    {"122", 122, "A,0,A,0,A,0,A,0", 0, 40, 0, 0, R"("AMOUNTS": {"41": "1"})",
     R"("AMOUNTS": {"40": "1"})"},
    {"126", 126, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, R"("TVA": {"54": "Y"})", R"("TVA": {"54": "N"})"},
    {"37 unknown", 37, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, nullptr, R"("TVD": {"5": "x"})"},
};

class Form1120RulesTest : public testing::TaxsuiteRunTest {
 protected:
  Form1120RulesTest() : TaxsuiteRunTest("taxsuite_cvetka_") {}

  // The viewer is reset here and again in TearDown, so what one test leaves on it does not reach
  // the next.
  void SetUp() override {
    reset_viewer();
    TaxsuiteRunTest::SetUp();
    // Without this the registry would have no CVETKA for run_program to start.
    register_programs(registry_);
    // The second line is the number of groups. With 0 only the single rules are checked, so a
    // report can come only from the rule list of the test.
    write_file(dir_ / "c00dmult.dat", "groups\r\n0\r\nname\r\n");
    std::vector<testing::HelpEntry> messages;
    // One message for each row and two more. A row added to kCases gets its message without a
    // change here.
    for (std::size_t i = 0; i < std::size(kCases) + 2; ++i) {
      // Holds the longest possible key: 20 digits of a 64-bit number, the five letters and the
      // closing zero.
      char key[32];
      // The key is the rule number padded to three digits, so rule 7 finds its text under
      // 007VETKA.
      std::snprintf(key, sizeof key, "%03zuVETKA", i + 1);
      // The number is part of the text, which lets a test read from the report which rule failed.
      messages.push_back(
          {key, testing::help_text({"Rule " + std::to_string(i + 1) + " failed", "FORM 1120"})});
    }
    write_file(dir_ / "CDIAG.HLP", testing::write_plain_library(messages));
  }
  void TearDown() override {
    reset_viewer();
    TaxsuiteRunTest::TearDown();
  }

  // Runs CVETKA from the forms input (no menu) on the rule and the state members; the report.
  std::optional<std::string> run(const std::string& rules, const std::string& members) {
    // The report of the run before must go first. CVETKA shows a report that is still valid
    // without checking the rules again, and a leftover file would also look like a failure of the
    // rule now under test.
    fs::remove(dir_ / "R.DIA");
    write_file(dir_ / "cvetka94.dat", rules);
    // NEXTACT 8 names the forms input as the caller, so no menu comes up and a single Esc ends the
    // run. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value. The comma before the members is added only when there are some, or the JSON
    // would be broken.
    EXPECT_EQ(run_program("CVETKA",
                          R"({"RETTYPE": "C", "TAXYEAR": "94", "NEXTACT": 8,
        "DIAGFILE": "C:\\R.DIA", "CLIENTBASE": "C:\\AB00001C", "DATAPATH": "C:\\")" +
                              (members.empty() ? "" : ", " + members) + "}",
                          {"--keys", "{Esc}"}),
              0)
        << err_.str();
    // Going on to Pelkant shows that the program returned to its caller in the normal way.
    EXPECT_EQ(out_.str(), "start CVETKA\nnext Pelkant\n") << err_.str();
    // CVETKA writes no report when no rule failed, so a missing file means that the rule passed.
    if (!fs::exists(dir_ / "R.DIA")) return std::nullopt;
    return read_file(dir_ / "R.DIA");
  }

  // The fields are number, kind, four operand pairs, Ctr, N1 to N3 and a description. The first
  // row becomes "1,1,D,5,A,0,A,0,A,0,0,0,0,0,test rule".
  static std::string rule_line(int number, const KindCase& c) {
    return std::to_string(number) + "," + std::to_string(c.kind) + "," + c.operands + "," +
           std::to_string(c.ctr) + "," + std::to_string(c.n1) + "," + std::to_string(c.n2) + "," +
           std::to_string(c.n3) + ",test rule\r\n";
  }
};

// Each row makes two whole runs of the program. Some rows guard a detail of the arithmetic: for
// kind 93 the two amounts of 30000 add up to 60000, more than a 16-bit integer holds, so 59999
// must fail and 60000 pass. For kind 49 the shares 60 and 41 make 101 and fail, but pass once the
// second name is gone.
TEST_F(Form1120RulesTest, EachKindFailsAndPasses) {
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const KindCase& c = kCases[i];
    SCOPED_TRACE(c.what);
    // Must match the numbering of the messages in SetUp, which also starts at 1.
    const int number = static_cast<int>(i) + 1;
    // The first line is the count of rules and the second a heading that is skipped; the rules
    // follow.
    const std::string rules = "1\r\nheader\r\n" + rule_line(number, c);
    // The row of the unknown kind has no failing state: such a rule must simply pass.
    if (c.failing) {
      const auto report = run(rules, c.failing);
      // Fatal, because the next lines read the report. It also ends the loop, so later rows are
      // not tried.
      ASSERT_TRUE(report.has_value());
      // The text on both sides of the number keeps rule 1 from being found in the message of rule
      // 11.
      EXPECT_NE(report->find("* Rule " + std::to_string(number) + " failed"), std::string::npos)
          << *report;
      // Looks for a second message from one character after the first. Should there be no first
      // one, npos + 1 wraps to 0 and the search just starts over.
      EXPECT_EQ(report->find("* Rule ", report->find("* Rule ") + 1), std::string::npos);
    }
    // Not even an empty report may be left behind.
    EXPECT_FALSE(run(rules, c.passing).has_value());
  }
}

TEST_F(Form1120RulesTest, PreparerFileAndKind777) {
  // The table covers kind 16 only without a preparer file; here the file exists and the code has
  // to be found in it.
  KindCase prep{"16", 16, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, nullptr, nullptr};
  const std::string rules = "1\r\nheader\r\n" + rule_line(1, prep);
  std::string record = "P9   Pat Preparer";
  // Records have a fixed width of 157 characters and no line ends, so a shorter one would shift
  // whatever follows it.
  record.resize(157, ' ');
  // The blank record in front puts P9 second, so the check passes only if the search goes beyond
  // the first record.
  write_file(dir_ / "PREP.DAT", std::string(157, ' ') + record);
  // The blanks around the code do not count: " P9 " matches the record of P9.
  EXPECT_FALSE(run(rules, R"("TVB": {"2": " P9 "})").has_value());
  // The file is there but has no P8, and that fails the rule.
  EXPECT_TRUE(run(rules, R"("TVB": {"2": "P8"})").has_value());

  // 777 placed last fails only when nothing failed before it in the walk.
  KindCase always{"1", 1, "D,5,A,0,A,0,A,0", 0, 0, 0, 0, nullptr, nullptr};
  // Takes number 2 so that its message differs from that of the rule before it.
  KindCase closing{"777", 777, "A,0,A,0,A,0,A,0", 0, 0, 0, 0, nullptr, nullptr};
  // The order matters: kind 777 looks at what has failed so far, so it has to stand after the rule
  // it depends on.
  const std::string both = "2\r\nheader\r\n" + rule_line(1, always) + rule_line(2, closing);
  // With no members D 5 is blank and rule 1 fails, which keeps rule 2 silent.
  const auto with_failure = run(both, "");
  ASSERT_TRUE(with_failure.has_value());
  EXPECT_EQ(with_failure->find("* Rule 2 failed"), std::string::npos);
  // D 5 is filled and rule 1 passes, so rule 2 fails by itself. A list closed with 777 therefore
  // leaves a report even when every other rule passes.
  const auto without = run(both, R"("TVD": {"5": "x"})");
  ASSERT_TRUE(without.has_value());
  EXPECT_NE(without->find("* Rule 2 failed"), std::string::npos);
}

TEST_F(Form1120RulesTest, SharesOfSlot2) {
  // Slot 2: a layout of one 15-character share; three records.
  write_file(dir_ / "S2.LAY", "15,1\r\nD,30\r\n");
  // The operand D,30 is the variable that the layout above fills from each record.
  KindCase shares{"25", 25, "D,30,A,0,A,0,A,0", 0, 0, 0, 0, nullptr, nullptr};
  const std::string rules = "1\r\nheader\r\n" + rule_line(1, shares);
  // Members without outer braces, like the states in the table. The file table entry 2 ties the
  // layout to the data file that the steps below rewrite.
  const std::string slot = R"("FILESLOT": 7, "FILECOUNT": 2,
      "FILETAB": {"2": {"FTLAYOUT": "S2.LAY", "FTDATA": "S2.DAT"}})";
  // Pads a share to the record width of 15. The text must not be longer than that, since the
  // difference is unsigned and would wrap to a huge count.
  const auto share = [](const char* v) {
    return std::string(v) + std::string(15 - strlen(v), ' ');
  };
  // Three records in a row, 50 + 25 + 25 = 100, the sum that passes.
  write_file(dir_ / "S2.DAT", share("50") + share("25") + share("25"));
  EXPECT_FALSE(run(rules, slot).has_value());
  // 50 + 25 + 24.5 = 99.5: half a point short is enough to fail, so the fractions are counted.
  write_file(dir_ / "S2.DAT", share("50") + share("25") + share("24.5"));
  EXPECT_TRUE(run(rules, slot).has_value());
  // No file: the check passes.
  fs::remove(dir_ / "S2.DAT");
  // The missing file must not end in the error trap either; run still expects the normal way out.
  EXPECT_FALSE(run(rules, slot).has_value());
}

}  // namespace
}  // namespace ts
