// The diagnostics program through whole runs of the command line: the builds' own source
// registered here with a rule procedure that fails what the fixture asks, on rule lists, group
// lists, message files and return files made by the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/typed_vars.h"
#include "diagnostics/program/program.h"
#include "diagnostics/report/report.h"
#include "platform/dos.h"
#include "platform/help_library.h"
#include "tests/support/help_library_writer.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::help_text;
using testing_files::read_file;
using testing_files::write_file;

// Fails by the rule's Ctr: 1 always; 2 when the typed value S1 begins with "Y"; 3 when the
// Schedule D entry holds "Y" after its two record numbers; 4 once, then never (it clears its
// own Ctr, which the walk keeps).
void test_rules(std::int16_t& flag, DFORMREC& rule, std::string& schedule_d, std::string&) {
  switch (rule.Ctr) {
    case 1:
      flag = -1;
      break;
    case 2:
      if (GETVAR(std::string(1, rule.S[0].type), rule.S[0].index).front() == 'Y') flag = -1;
      break;
    case 3:
      if (schedule_d[20] == 'Y') flag = -1;
      break;
    case 4:
      flag = -1;
      rule.Ctr = 0;
      break;
    default:
      break;
  }
}

std::string rule_line(int number, int ctr, const std::string& s1 = "A,7") {
  return std::to_string(number) + ",5," + s1 + ",B,2,C,3,D,4," + std::to_string(ctr) +
         ",0,0,0,description\r\n";
}

const std::string kRuleList = "8\r\nnumber, kind, S1 to S4, Ctr, N1 to N3\r\n" + rule_line(1, 1) +
                              rule_line(2, 1) + rule_line(-3, 1) + rule_line(10, 2) +
                              rule_line(0, 2) + rule_line(11, 4) + rule_line(20, 3) +
                              rule_line(30, 1);
const std::string kGroupList =
    "groups\r\n3\r\nname, source, rules, first\r\n\"COPIES\",1,3,10\r\n\"SCHED D\",53,1,20\r\n"
    "\"MISSING\",5,1,30\r\n";

std::string message(const std::string& text, const std::string& heading) {
  return help_text({text, heading});
}

std::string ovf_record(int next, int previous, char mark) {
  std::string r = std::to_string(next);
  r.resize(10, ' ');
  r += std::to_string(previous);
  r.resize(20, ' ');
  r += mark;
  r.resize(150, ' ');
  return r;
}

class DiagnosticsProgramTest : public testing::TaxsuiteRunTest {
 protected:
  DiagnosticsProgramTest() : TaxsuiteRunTest("taxsuite_diag_") {}

  void SetUp() override {
    reset_viewer();
    TaxsuiteRunTest::SetUp();
    write_file(dir_ / "c00dmult.dat", kGroupList);
    write_file(dir_ / "cvetka94.dat", kRuleList);
    write_file(dir_ / "CDIAG.HLP", testing::write_plain_library({
                                       {"001VETKA", message("Rule one fails", "FORM 1120")},
                                       {"002VETKA", message("Rule two fails", "FORM 1120")},
                                       {"010VETKA", message("Copy check", "COPY FORM")},
                                       {"000VETKA", message("Zero rule", "COPY FORM")},
                                       {"011VETKA", message("Once only", "COPY FORM")},
                                       {"020VETKA", message("Entry check", "SCHEDULE D")},
                                   }));
    write_file(dir_ / "F.LAY", "16,2\r\nD,12\r\nA,7\r\n");
    write_file(dir_ / "F.DAT", std::string(15, ' ') + "N" + std::string(15, ' ') + "Y" +
                                   std::string(15, ' ') + "N");
    write_file(dir_ / "CL00001C.OVF", ovf_record(2, 0, 'Y') + ovf_record(0, 1, 'N'));
    write_file(dir_ / "CL00001C.LST", std::string(52 * 2, ' ').replace(0, 0, "") + "");
    std::string lst;
    for (int k = 1; k <= 52; ++k) lst += "0,0,0\r\n";
    write_file(dir_ / "CL00001C.LST", lst + "1,0,0\r\n");
    for (const char type : {'C', 'S', 'P'}) {
      DiagnosticsBuild build = diagnostics_build(type);
      build.rules = test_rules;
      builds_.push_back(build);
    }
    for (const DiagnosticsBuild& build : builds_)
      registry_.add(build.program_id, [&build] { run_diagnostics(build); });
  }
  void TearDown() override {
    reset_viewer();
    TaxsuiteRunTest::TearDown();
  }

  int run(const std::string& program, const std::string& members, const std::string& keys) {
    const std::string type(1, program.front());
    std::vector<std::string> options = lpt_option();
    options.insert(options.end(), {"--keys", keys});
    return run_program(program,
                       R"({"RETTYPE": ")" + type +
                           R"(", "TAXYEAR": "94", "DIAGFILE": "C:\\CL.DIA",
        "CLIENTBASE": "C:\\CL00001C", "TVH": {"1": "Acme Widgets"}, "FRAMEATTR": 31,
        "REVATTR": 112, "FILECOUNT": 5,
        "FILETAB": {"1": {"FTLAYOUT": "F.LAY", "FTDATA": "F.DAT"}, "5": {"FTDATA": "NONE.DAT"}})" +
                           members + "}",
                       options);
  }

  std::vector<DiagnosticsBuild> builds_;
};

std::string line60(const std::string& text) {
  return text + std::string(60 - text.size(), ' ');
}

// A message of one line and its blank heading line, as the report holds it.
std::string reported(const std::string& text) {
  return "        * " + line60(text) + "\r\n          " + std::string(60, ' ') + "\r\n";
}

TEST_F(DiagnosticsProgramTest, TheReportOfTheFailedRules) {
  ASSERT_EQ(run("CVETKA", "", "1{Esc}{Esc}"), 0) << err_.str() << out_.str();
  EXPECT_EQ(out_.str(), "start CVETKA\nnext INPUT\n");
  const std::string expected =
      "\r\n" + std::string(26, ' ') + "1994 CORPORATION DIAGNOSTICS\r\n\r\n\r\n" +
      // Two failed single rules under one heading; rule -3 is skipped.
      "     " + line60("FORM 1120") + "\r\n     ---------\r\n" + reported("Rule one fails") +
      reported("Rule two fails") +
      // Copy 1: the rule that fails once; copy 2: two failed rules, rule 0 among them, under one
      // heading; copy 3 nothing.
      "     FORM 6252 - #1\r\n     --------------\r\n" + reported("Once only") +
      "     FORM 6252 - #2\r\n     --------------\r\n" + reported("Copy check") +
      reported("Zero rule") +
      // The first entry of list 53; the group whose data file is missing runs nothing.
      "     SCHEDULE D - #1\r\n     ---------------\r\n" + reported("Entry check");
  EXPECT_EQ(read_file(dir_ / "CL.DIA"), expected);
  // Nothing was written back into the overflow file.
  EXPECT_EQ(read_file(dir_ / "CL00001C.OVF"), ovf_record(2, 0, 'Y') + ovf_record(0, 1, 'N'));

  // The report stays valid: the next run shows it without walking again.
  write_file(dir_ / "cvetka94.dat", "garbage that would fail the walk");
  ASSERT_EQ(run("CVETKA", "", "1{Esc}{Esc}"), 0) << err_.str();
  EXPECT_EQ(read_file(dir_ / "CL.DIA"), expected);
}

TEST_F(DiagnosticsProgramTest, TitlesOfTheBuildsAndTheirLabels) {
  write_file(dir_ / "s00dmult.dat", kGroupList);
  write_file(dir_ / "p00dmult.dat", kGroupList);
  write_file(dir_ / "svetka94.dat", "1\r\n\r\n" + rule_line(10, 1));
  write_file(dir_ / "pvetka94.dat", "1\r\n\r\n" + rule_line(1, 1));
  for (const char* type : {"S", "P"})
    fs::copy_file(dir_ / "CDIAG.HLP", dir_ / (std::string(type) + "DIAG.HLP"));
  ASSERT_EQ(run("SVETKA", "", "1{Esc}{Esc}"), 0) << err_.str();
  std::string report = read_file(dir_ / "CL.DIA");
  const std::string s_title =
      "\r\n" + std::string(25, ' ') + "1994 S-CORPORATION DIAGNOSTICS\r\n\r\n\r\n";
  EXPECT_EQ(report.substr(0, s_title.size()), s_title);
  EXPECT_NE(report.find("     FORM 8825 - #1\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("     FORM 8825 - #3\r\n"), std::string::npos) << report;

  fs::remove(dir_ / "CL.DIA");
  ASSERT_EQ(run("PVETKA", "", "1{Esc}{Esc}"), 0) << err_.str();
  report = read_file(dir_ / "CL.DIA");
  const std::string p_title =
      "\r\n" + std::string(26, ' ') + "1994 PARTNERSHIP DIAGNOSTICS\r\n\r\n\r\n";
  EXPECT_EQ(report.substr(0, p_title.size()), p_title);
}

TEST_F(DiagnosticsProgramTest, NoFailureWritesNoReport) {
  write_file(dir_ / "cvetka94.dat", "1\r\n\r\n" + rule_line(5, 0));
  ASSERT_EQ(run("CVETKA", "", "1{Esc}{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start CVETKA\nnext INPUT\n");
  EXPECT_FALSE(fs::exists(dir_ / "CL.DIA"));
}

TEST_F(DiagnosticsProgramTest, CallersOfTheInputProgramsGetTheirScreenBack) {
  struct Case {
    int code;
    const char* next;
    const char* saved;
  };
  for (const Case& c : {Case{8, "Pelkant", "OPTTAB1"}, Case{138, "lombaxt", "OPTTAB2"}}) {
    SCOPED_TRACE(c.code);
    fs::remove(dir_ / "CL.DIA");
    // The caller's screen: "X" in white on blue at row 1, column 1; its cursor at row 7,
    // column 12.
    const std::string members =
        std::string(", \"NEXTACT\": ") + std::to_string(c.code) + ", \"" + c.saved +
        "\": {\"4\": 7, \"5\": 12, \"20\": " + std::to_string(0x1F00 + 'X') + "}";
    ASSERT_EQ(run("CVETKA", members, "{Esc}"), 0) << err_.str();
    EXPECT_EQ(out_.str(), std::string("start CVETKA\nnext ") + c.next + "\n");
    EXPECT_TRUE(fs::exists(dir_ / "CL.DIA"));
    std::string saved = read_file(dir_ / "S.json");
    std::erase_if(saved, [](char ch) { return ch == ' ' || ch == '\n'; });
    EXPECT_NE(saved.find(R"("cursor":[7,12],"cursor_visible":true)"), std::string::npos);
    EXPECT_NE(saved.find(R"("1":"X\u0000)"), std::string::npos);
  }
}

TEST_F(DiagnosticsProgramTest, PrintingFromTheMenu) {
  // Item 2: the copies prompt (Esc goes back; 0 is ignored, 2 copies), the checklist, then two
  // printed copies; the Esc for the menu comes after them, or the printing would see it.
  ASSERT_EQ(run("CVETKA", R"(, "SETUP": {"4": "LPT1"})", "2{Esc}20x2{Enter}{Wait 60}{Esc}"), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start CVETKA\nnext INPUT\n");
  const std::string printed = read_file(dir_ / "lpt1.out");
  EXPECT_EQ(printed.substr(0, printed.size() / 2), printed.substr(printed.size() / 2));
  EXPECT_NE(printed.find("Diagnostic messages for Acme Widgets"), std::string::npos);
  EXPECT_NE(printed.find(" * Rule one fails"), std::string::npos) << printed;
}

TEST_F(DiagnosticsProgramTest, TheErrorTrap) {
  // A rule list that ends too early: input past the end, shown with the rule under check.
  write_file(dir_ / "cvetka94.dat", "2\r\n\r\n" + rule_line(1, 1));
  // Enter retries (the same error again), Esc leaves to the build's error exit.
  ASSERT_EQ(run("CVETKA", "", "1{Enter}{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start CVETKA\nnext INPUT\n");
  write_file(dir_ / "pvetka94.dat", "2\r\n\r\n");
  write_file(dir_ / "p00dmult.dat", kGroupList);
  ASSERT_EQ(run("PVETKA", "", "1{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start PVETKA\nnext Pelkant\n");
}

}  // namespace
}  // namespace ts
