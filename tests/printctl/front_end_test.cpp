// The print front-ends through the command line with the system's own program table, over the
// several starts of a print request: phases, states, hand-offs, the save files and the error exit.
#include "common/preparer.h"
#include "platform/dos.h"
#include "programs/printctl/print_front_ends.h"
#include "programs/program_table.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

const std::vector<Row> kForms = {
    {"1041", 1, "Form 1041", "Fiduciary Income Tax Return", 0, 0, 1, ""},
    {"SUPPLE", 1, "Supplemental", "Statements", 0, 0, 1, ""},
    {"8736", 2, "Form 8736", "Extension", 0, 0, 1, ""},
};

// A Form 1041 request of client CL: federal forms chosen on the screen, two states.
const std::string kRequest = R"({"RETTYPE": "F", "SYSFLAG": 1, "PRTSTEP": 1, "CLIENTBASE": "CL",
  "SLBNAME": "PRINT.SLB",
  "FORMOPT": {"1": "F"}, "TVH": {"1": "Estate of Ann Able"},
  "PRTCTL": {"1": {"PCFEDCODE": "S", "PCSTCODE": "S", "PCPLCODE": "N", "PCSTCOUNT": 2,
                   "PCSTATES": {"1": "NY", "2": "CA"}, "PCPASSES": {"1": 1, "5": 1}}}})";

class FrontEndTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    register_programs(registry_);
    form_list(PrintBuild::fkem, kForms);
    file("PRINT.SLB", print_library());
  }

  // One start of `program` on the state file as the last start left it (or `json` when given).
  int start(const std::string& program, const std::string& json = {},
            std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), {"--date", "04-02-1996"});
    return json.empty() ? rerun_program(program, extra) : run_program(program, json, extra);
  }
  const PRTCTLREC& pc() const { return state().PRTCTL(1); }
  std::vector<std::string> listed() const {
    std::vector<std::string> out;
    for (std::int64_t i = 1; i <= state().SELLIST.ubound(); ++i)
      out.push_back(RTRIM(state().SELLIST(i).SLCODE));
    return out;
  }
  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
};

using Codes = std::vector<std::string>;
const std::vector<std::string> kZarel = {"--present", "Zarel"};

TEST_F(FrontEndTest, ARequestOverThreeStartsWithTwoStates) {
  file("CL.NY8", "old statements");
  file("CL.NY9", "old statements");
  file("CL.CA8", "old statements");
  std::vector<std::string> keys = kZarel;
  keys.insert(keys.end(), {"--keys", "{Down} {F10}"});
  // Phase 0: SUPPLE chosen on the screen, saved; the state pass starts with New York.
  ASSERT_EQ(start("FKEM", kRequest, keys), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext Zarel\n");
  EXPECT_EQ(state().PROGID, "KEM");
  EXPECT_EQ(pc().PCPHASE, 1);
  EXPECT_EQ(pc().PCSTIDX, 1);
  EXPECT_EQ(state().STATECODE, "NY");
  EXPECT_EQ(state().PRTNEXT, "New York");
  EXPECT_EQ(state().PRTSTR1, "CL.NY");
  EXPECT_EQ(state().PRTSTR2, "CL.NYN");
  EXPECT_EQ(RTRIM(state().CHANNELS(9).CHFILE), "CL.NY9");
  EXPECT_FALSE(exists("CL.NY8"));
  EXPECT_FALSE(exists("CL.NY9"));
  EXPECT_TRUE(exists("CL.CA8"));
  EXPECT_EQ(listed(), Codes{"SUPPLE"});
  EXPECT_EQ(read("FDPRINT2.1"), " 2 \r\n");

  // Phase 1: the list is loaded again, nothing is shown; California is next.
  ASSERT_EQ(start("FKEM", {}, kZarel), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext Zarel\n");
  EXPECT_EQ(state().STATECODE, "CA");
  EXPECT_FALSE(exists("CL.CA8"));

  // The states are done: the front-end starts itself in phase 2, restores the selection, asks
  // for the destination (the printer, then a key on the printer-ready screen) and starts the
  // renderer.
  ASSERT_EQ(start("FKEM", {}, {"--present", "Zarel", "--keys", "{Enter}{Enter}"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nstart FKEM\nnext dravolin\n");
  EXPECT_EQ(pc().PCPHASE, 2);
  EXPECT_EQ(pc().PCSTIDX, 0);
  EXPECT_EQ(pc().PCRENDER, -99);
  EXPECT_EQ(listed(), Codes{"SUPPLE"});
  EXPECT_EQ(pc().PCLISTCOUNT, 1);
}

TEST_F(FrontEndTest, NoFederalFormsGoesStraightToTheStates) {
  fs::remove(dir_ / "F00prtS.dat");  // a form list read now would be error 53
  std::string json = kRequest;
  json.replace(json.find("\"PCFEDCODE\": \"S\""), 16, "\"PCFEDCODE\": \"N\"");
  ASSERT_EQ(start("FKEM", json, kZarel), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext Zarel\n");
  EXPECT_EQ(state().STATECODE, "NY");
}

TEST_F(FrontEndTest, WithoutTheStateProgramTheStatesAreSkippedWithAMessage) {
  ASSERT_EQ(
      start("FKEM", kRequest, {"--keys", "{F10}{Wait 4}2", "--screens", dumps_dir().string()}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_NE(dump(2).row(24).find("State input is not installed"), std::string::npos);
}

TEST_F(FrontEndTest, BatchPrintRequests) {
  file("CL.zd1", "planner");
  std::string json = kRequest;
  json.replace(json.find("\"PCPLCODE\": \"N\""), 15, "\"PCPLCODE\": \"A\"");
  json.replace(json.find("\"PCSTCODE\": \"S\""), 15, "\"PCSTCODE\": \"N\"");
  json.insert(1, "\"NEXTACT\": 666, ");
  // The caller asks for the planner hand-off at once: batch print (666) skips it.
  json.replace(json.find("\"PCSTCOUNT\""), 11, "\"PCHANDOFF\": -1, \"PCSTCOUNT\"");
  json.replace(json.find("\"5\": 1"), 6, "\"8\": 1");
  // An earlier request's save files go: this one saves nothing.
  for (const char* f : {"FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"}) file(f, "old");
  ASSERT_EQ(start("FKEM", json), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(listed(), (Codes{"1041", "SUPPLE"}));  // the first form and its companion
  EXPECT_EQ(state().KEEPST8, -1);
  EXPECT_EQ(pc().PCPHASE, 0);  // no hand-off
  EXPECT_EQ(pc().PCHANDOFF, 0);
  EXPECT_FALSE(exists("FDPRINT.1"));
  EXPECT_FALSE(exists("FDPRINT2.1"));

  // 111: preselected and saved, no screens; the hand-off runs.
  json.replace(json.find("666"), 3, "111");
  ASSERT_EQ(start("FKEM", json), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext zodrask\n");
  EXPECT_EQ(state().PRTSEL(0), 1);
  EXPECT_EQ(state().PRTSEL.ubound(), 3);
  EXPECT_EQ(pc().PCPHASE, 2);  // phase 0 to 1, and one more for the "A" code
  json.replace(json.find("\"PCHANDOFF\": -1, "), 17, "");
  ASSERT_EQ(start("FKEM", json), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(listed(), Codes{"1041"});
  EXPECT_TRUE(exists("FDPRINT.1"));
  EXPECT_EQ(state().KEEPST8, -1);
}

TEST_F(FrontEndTest, PlannerHandOffsAskedByTheCaller) {
  file("CL.zd1", "planner 1");
  file("CL.zd2", "planner 2");
  std::string json = kRequest;
  json.replace(json.find("\"PCPLCODE\": \"N\""), 15, "\"PCPLCODE\": \"X\"");
  json.replace(json.find("\"PCSTCODE\": \"S\""), 15, "\"PCSTCODE\": \"N\"");
  json.replace(json.find("\"PCSTCOUNT\""), 11, "\"PCHANDOFF\": -1, \"PCSTCOUNT\"");
  json.replace(json.find("\"5\": 1"), 6, "\"8\": 1");
  ASSERT_EQ(start("FKEM", json), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext zodrask\n");
  EXPECT_EQ(pc().PCHANDOFF, 1);
  EXPECT_EQ(pc().PCPHASE, 1);
  EXPECT_EQ(state().PRTSEL(0), 1);
  ASSERT_EQ(start("FKEM"), 0);
  EXPECT_EQ(out_.str(), "start FKEM\nnext zodrask\n");
  EXPECT_EQ(state().PRTSEL(0), 2);
  // Step 3 in phase 1 with no states: the phase moves on and the request goes on to print.
  ASSERT_EQ(start("FKEM", {}, {"--keys", "2"}), 0);
  EXPECT_EQ(out_.str(), "start FKEM\nnext dravolin\n");
  EXPECT_EQ(pc().PCPHASE, 2);
  EXPECT_EQ(pc().PCHANDOFF, 0);
}

TEST_F(FrontEndTest, TheStatePrintLoopFollowsTheMarkerFiles) {
  const std::string json = R"({"RETTYPE": "F", "CLIENTBASE": "CL", "BATCHQUIT": -1,
    "PRTSTEP": 1, "KEEPST9": -1,
    "PRTCTL": {"1": {"PCSTCODE": "S", "PCPLCODE": "N", "PCSTCOUNT": 3,
                     "PCSTATES": {"1": "NY", "2": "ZZ", "3": "CA"}, "PCPASSES": {"5": 1}}}})";
  file("Zarplom.1", "");
  file("Zarplom.2", "");
  file("CL.NY8", "kept");
  file("CL.ZZ8", "not a state");
  ASSERT_EQ(start("FKEM", json, kZarel), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext Zarel\n");
  EXPECT_EQ(state().STATECODE, "NY");
  EXPECT_TRUE(exists("CL.NY8"));  // KEEPST9 keeps the statement files
  EXPECT_EQ(state().BATCHQUIT, -1);
  // ZZ is no state's code: skipped (with a message), nothing deleted; CA has no marker: the end.
  ASSERT_EQ(start("FKEM", {}, {"--present", "Zarel", "--keys", "{Enter}"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext BATCH\n");
  EXPECT_TRUE(exists("CL.ZZ8"));
  EXPECT_EQ(state().BATCHQUIT, 0);
  EXPECT_EQ(state().STATECODE, "");

  // Without the state program the loop ends through batch processing.
  ASSERT_EQ(start("FKEM", json), 0);
  EXPECT_EQ(out_.str(), "start FKEM\nnext BATCH\n");
}

TEST_F(FrontEndTest, TheErrorExit) {
  fs::remove(dir_ / "F00prtS.dat");
  ASSERT_EQ(start("FKEM", kRequest, {"--keys", "{Esc}"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FKEM\nnext BATCH\n");
  EXPECT_EQ(state().NEXTACT, 10);
  EXPECT_EQ(state().PRTSTEP, 0);
  EXPECT_EQ(pc().PCPASSES(0), 0);

  // Enter retries the failing statement until the fault clears.
  form_list(PrintBuild::fkem, kForms);
  registry_.add("FAULTY", [] {
    dos().faults().add(dos().resolve("F00prtS.dat").text(), 2, 57);
    FKEM_main();
  });
  std::string json = kRequest;
  json.replace(json.find("\"PCSTCODE\": \"S\""), 15, "\"PCSTCODE\": \"N\"");
  ASSERT_EQ(start("FAULTY", json, {"--keys", "{Enter}{Enter}{F10}2"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start FAULTY\nnext dravolin\n");
}

TEST_F(FrontEndTest, EveryBuildRunsItsOwnRules) {
  // BKEM: "5500" for a blank plan kind; NKEM: "990EZ" for kind "E".
  file("B00prtS.dat", form_list_text({{"5500", 1, "Form 5500", "", 0, 0, 1, ""},
                                      {"5500EZ", 1, "Form 5500-EZ", "", 0, 0, 1, ""}}));
  file("N00prtS.dat", form_list_text({{"990", 1, "Form 990", "", 0, 0, 1, ""},
                                      {"990EZ", 1, "Form 990-EZ", "", 0, 0, 1, ""}}));
  const std::string tail = R"("SYSFLAG": 1, "STATEWORD": 1, "CLIENTBASE": "CL",
    "PRTCTL": {"1": {"PCSTCODE": "N", "PCPLCODE": "N", "PCPASSES": {"1": 1}}}})";
  ASSERT_EQ(start("BKEM", R"({"RETTYPE": "B", )" + tail), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start BKEM\nnext dravolin\n");
  EXPECT_EQ(listed(), Codes{"5500"});
  ASSERT_EQ(start("NKEM", R"({"RETTYPE": "N", "TVA": {"1": "E"}, )" + tail), 0) << err_.str();
  EXPECT_EQ(listed(), Codes{"990EZ"});
  // With PRTSTEP 2 and every federal pass count below it, the forms are skipped.
  ASSERT_EQ(start("NKEM", R"({"RETTYPE": "N", "PRTSTEP": 2, )" + tail), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start NKEM\nnext BATCH\n");
}

}  // namespace
}  // namespace ts::printctl_test
