// The print screens through whole runs of the front-ends: the client line, the destination menu
// with the print-file question, the printer-ready wait, a missing screen, and ENDPRINT.
#include "programs/program_table.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// A request for Supplemental (preselected: no selection screen) that goes to the destination.
std::string request(const std::string& type, const std::string& more = {}) {
  return R"({"RETTYPE": ")" + type + R"(", "SYSFLAG": 1, "PRTSTEP": 1, "CLIENTBASE": "CL",
    "SLBNAME": "PRINT.SLB", "PRTCALLER": "SUPPLE", "FRAMEATTR": 31, "REVATTR": 112,
    "TVH": {"1": "Estate of Ann Able, a long name that the screen cuts"},
    "TVD": {"2": "Individual Name"},
    "PRTCTL": {"1": {"PCFEDCODE": "S", "PCSTCODE": "N", "PCPLCODE": "N", "PCPASSES": {"1": 1}}})" +
         more + "}";
}

class PrintScreensTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    register_programs(registry_);
    const std::string list =
        form_list_text({{"SUPPLE", 1, "Supplemental", "Statements", 0, 0, 1, ""}});
    for (const char* type : {"F", "B", "N", "I"}) file(std::string(type) + "00prtS.dat", list);
    file("PRINT.SLB", print_library());
  }
  int start(const std::string& program, const std::string& json, const std::string& keys) {
    fs::remove_all(dumps_dir());
    return run_program(program, json,
                       {"--keys", keys, "--screens", dumps_dir().string(), "--screen",
                        (dir_ / "final.txt").string()});
  }
  Dump final_screen() { return Dump(read("final.txt")); }
  const PRTCTLREC& pc() const { return state().PRTCTL(1); }
};

TEST_F(PrintScreensTest, TheClientLinePerBuildAndReturnType) {
  struct Case {
    std::string program;
    std::string type;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"FKEM", "F", "Name: Estate of Ann Able, a long name that the screen cuts"},
      {"FKEM", "I", "Name: Individual Name"},
      {"BKEM", "B", "Company: Estate of Ann Able, a long name that the screen cuts"},
      {"BKEM", "F", "Company: Estate of Ann Able, a long name that the screen cuts"},
      {"NKEM", "I", "Name: Individual Name"},
      {"NKEM", "N", "Company: Estate of Ann Able, a long name that the screen cuts"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(start(c.program, request(c.type), "{Down}{Enter}"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "start " + c.program + "\nnext dravolin\n");
    const Dump menu = dump(1);
    EXPECT_EQ(menu.at(1, 1, 13), "screen PRINT3");
    EXPECT_EQ(RTRIM(menu.row(3)), c.line) << c.program << " " << c.type;
    EXPECT_EQ(state().KEEPST8, -1);  // choice 2
  }
}

TEST_F(PrintScreensTest, ThePrinterWithTheReadyWait) {
  // The printer; on the printer-ready screen Esc goes back to the menu, Alt-D (no slot of type 1:
  // nothing to send) returns to the wait, any other key goes on to "PRINT5".
  ASSERT_EQ(start("FKEM", request("F"), "{Enter}{Esc}{Enter}{Alt-D}x"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  const Dump ready = dump(2);
  EXPECT_EQ(ready.at(1, 1, 13), "screen PRINT4");
  EXPECT_EQ(ready.at(17, 15, 48), std::string(".").append(46, ' ').append("."));
  EXPECT_EQ(dump(3).at(1, 1, 13), "screen PRINT3");
  EXPECT_EQ(dump(5).at(1, 1, 13), "screen PRINT4");  // back from Alt-D
  const Dump last = final_screen();
  EXPECT_EQ(last.at(1, 1, 13), "screen PRINT5");
  EXPECT_EQ(last.at(13, 29, 35), "Estate of Ann Able, a long name th ");
  EXPECT_EQ(state().PRTWORD4, 0);
  EXPECT_EQ(state().KEEPST8, 0);

  // With the fonts settled (PRTWORD2 -1) the wait leaves row 17 as the screen has it.
  ASSERT_EQ(start("FKEM", request("F", R"(, "PRTWORD2": -1)"), "{Enter}x"), 0) << err_.str();
  EXPECT_EQ(dump(2).at(17, 16, 46), std::string(46, '.'));
}

TEST_F(PrintScreensTest, APrintFile) {
  // No print file yet: no question.
  ASSERT_EQ(start("FKEM", request("F"), "3"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(state().PRTWORD4, -1);
  EXPECT_EQ(pc().PCAPPEND.str(), " ");
  EXPECT_EQ(final_screen().at(1, 1, 13), "screen PRINT5");

  file("CL.prt", "earlier forms");
  struct Case {
    std::string keys;
    std::string append;
  };
  for (const Case& c : std::vector<Case>{{"32", "A"},
                                         {"3{Down}{Enter}", "A"},
                                         {"31", " "},
                                         {"3{Enter}", " "},
                                         {"3{Esc}3{Enter}", " "}}) {
    ASSERT_EQ(start("FKEM", request("F"), c.keys), 0) << err_.str() << c.keys;
    EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n") << c.keys;
    EXPECT_EQ(pc().PCAPPEND.str(), c.append) << c.keys;
    EXPECT_EQ(state().PRTWORD4, -1);
  }
  ASSERT_EQ(start("FKEM", request("F"), "3{Esc}{Esc}"), 0);
  const Dump box = dump(2);
  EXPECT_EQ(box.at(15, 26, 2), "\xC9\xCD");
  EXPECT_EQ(box.at(22, 53, 1), "\xBC");
  EXPECT_EQ(box.at(16, 27, 26), "    FILE ALREADY EXISTS   ");
  EXPECT_EQ(box.at(18, 27, 26), "  1. Overwrite old forms  ");
  EXPECT_EQ(box.at(20, 27, 26), "  2. Append new forms     ");
  EXPECT_EQ(box.at(17, 27, 26), std::string(26, ' '));
  EXPECT_EQ(dump(3).at(1, 1, 13), "screen PRINT3");   // Esc: back to the menu
  EXPECT_EQ(out_.str(), "start FKEM\nnext BATCH\n");  // then Esc there leaves
}

TEST_F(PrintScreensTest, EscOnTheMenuLeavesToBatchProcessing) {
  ASSERT_EQ(start("BKEM", request("B", R"(, "NEXTACT": 7)"), "{Esc}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start BKEM\nnext BATCH\n");
  EXPECT_EQ(state().PRTSTEP, 0);
  EXPECT_EQ(state().NEXTACT, 7);
}

TEST_F(PrintScreensTest, TheSelectionScreenAndBatchRuns) {
  std::string json = request("F");
  json.replace(json.find(R"("PRTCALLER": "SUPPLE", )"), 22, "");
  ASSERT_EQ(start("FKEM", json, "{F10}2"), 0) << err_.str();
  const Dump selection = dump(1);
  EXPECT_EQ(selection.at(1, 1, 13), "screen PRINT2");
  EXPECT_EQ(selection.at(6, 33, 13), "Federal Forms");
  EXPECT_EQ(selection.at(3, 1, 6), "Name: ");
  // A batch run hides the client line and shows no destination menu.
  json.replace(json.find(R"("SYSFLAG")"), 9, R"("BATCHRUN": -1, "SYSFLAG")");
  ASSERT_EQ(start("FKEM", json, "{F10}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(dump(1).row(3), std::string(80, ' '));
  EXPECT_FALSE(has_dump(2));
}

TEST_F(PrintScreensTest, AMissingScreenIsReportedOnceAndTheRunGoesOn) {
  file("PRINT.SLB", print_library({"PRINT2", "PRINT4", "PRINT5"}));
  ASSERT_EQ(start("FKEM", request("F"), "x{Down}{Enter}"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  const Dump box = dump(1);
  EXPECT_NE(box.row(10).find("Screen Display Error"), std::string::npos);
  EXPECT_NE(box.row(12).find("Could not display screen:"), std::string::npos);
  EXPECT_NE(box.row(13).find("PRINT3"), std::string::npos);
  // After the box the menu runs on what the screen shows, with the client line.
  EXPECT_EQ(dump(2).at(3, 1, 6), "Name: ");
  EXPECT_EQ(dump(3).row(10).find("Screen Display Error"), std::string::npos);

  // No library at all: it is opened once more, then the box.
  fs::remove(dir_ / "PRINT.SLB");
  ASSERT_EQ(start("FKEM", request("F"), "x{Down}{Enter}"), 0) << err_.str();
  EXPECT_NE(dump(1).row(13).find("PRINT3"), std::string::npos);
}

TEST_F(PrintScreensTest, EndPrintClosesTheChannelsOnlyWhenNoStateIsPending) {
  struct Case {
    std::string members;
    int open_after;
  };
  const std::vector<Case> cases = {
      {R"("PRTCTL": {"1": {"PCLPTOPEN": {"1": -1}, "PCLPTNUM": {"1": 7}}})", 0},
      {R"("PRTCTL": {"1": {"PCLPTOPEN": {"1": -1}, "PCSTCOUNT": 2, "PCSTIDX": 3}})", 0},
      {R"("PRTCTL": {"1": {"PCLPTOPEN": {"1": -1}, "PCSTCOUNT": 2, "PCSTIDX": 2}})", -1},
      {R"("BATCHRUN": -1, "PRTCTL": {"1": {"PCLPTOPEN": {"1": -1}}})", -1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run("{" + c.members + "}", [] { ENDPRINT(); }), 0) << out_.str();
    EXPECT_EQ(after_.PRTCTL(1).PCLPTOPEN(1), c.open_after) << c.members;
  }
}

}  // namespace
}  // namespace ts::printctl_test
