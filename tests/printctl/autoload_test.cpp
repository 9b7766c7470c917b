// The federal auto-load driver through whole runs of STALVERO, CTALVERO and PTALVERO on layout,
// text-page, data and map files made here; and the print values of the three front-ends.
#include <map>

#include "common/dates.h"
#include "printctl/print_values/print_values.h"
#include "programs/program_table.h"
#include "tests/printctl/printctl_fixture.h"

namespace ts::printctl_test {
namespace {

// Page 1, copy 3 of the 1120S return form: print code "S112", loader 2, typed values in slot 1.
std::string page(const std::string& more = {}, const std::string& code = "1120S", int loader = 2,
                 int page_no = 1, int copy = 3) {
  // The state is built as JSON text. `more` is pasted in before the last brace, so it must be
  // empty or begin with a comma.
  return R"({"RETTYPE": "S", "TAXYEAR": "95", "CLIENTBASE": "CL",
    "FORMTAB": {"bounds": [0, 1], "1": {"FMCODE": ")" +
         code + R"(", "FMPRTCODE": "S112", "FMLOADER": )" + std::to_string(loader) +
         R"(, "FMSLOT": 1}},
    "SELLIST": {"bounds": [0, 1], "1": {"SLCODE": ")" +
         code + R"("}},
    "PRTCTL": {"1": {"PCLISTPOS": 1, "PCPAGE": )" +
         std::to_string(page_no) + R"(, "PCCOPY": )" + std::to_string(copy) + R"(}},
    "FILETAB": {"1": {"FTDATA": "S1.DAT", "FTLAYOUT": "S1.LAY"}},
    "CHANNELS": {"1": {"CHFILE": "CL.ST1"}})" +
         more + "}";
}

std::string key(int page_no = 1) {
  // The file name stem shared by layout, map and text page: page 1 gives "N95S1121", with the 95
  // of TAXYEAR and the FMPRTCODE of page(). Only the first digit of the page number is kept.
  return "N95S112" + std::to_string(page_no).substr(0, 1);
}

class AutoloadTest : public PrintctlTest {
 protected:
  void SetUp() override {
    PrintctlTest::SetUp();
    register_programs(registry_);
    fs::create_directories(dir_ / "dat");
    fs::create_directories(dir_ / "vforms");
    file("S1.LAY", "15\r\n1\r\nD,5\r\n");
    std::string data;
    // The records are padded to 15 characters, the number on the first line of S1.LAY, so record 9
    // starts at byte 120. Each holds its own number, which lets a test see from a field value
    // which record was read.
    for (int r = 1; r <= 12; ++r) data += fixed_text("REC" + std::to_string(r), 15);
    file("S1.DAT", data);
  }
  int start(const std::string& program, const std::string& json,
            const std::vector<std::string>& extra = {}) {
    return run_program(program, json, extra);
  }
  // Layout and map are written under the stem of page 1. A test that runs another page finds
  // neither of them.
  void layout(const std::string& text) { file("dat/" + key() + ".Sdt", text); }
  void map(const std::string& text) { file("dat/" + key() + ".SA1", text); }
  std::string val(int i) const { return state().FLDVAL(i); }
};

// The first line is the number of fields, then comes one line per field. The assertions of the
// next test give some positions: the first value is the row, the third the width, then type and
// default, and the 7 becomes FLDATTR2. The second field has an empty type, which is read as a
// blank.
const std::string kTwoFields =
    "2\r\n5,10,20,\"N\",\"def\",0,\"t1\",\"t2\",7,\"t3\",0\r\n"
    "6,11,8,\"\",\"\",0,\"\",\"\",0,\"\",0\r\n";

TEST_F(AutoloadTest, TheLayoutTheRecordAndTheMap) {
  layout(kTwoFields);
  // Each map line is field, code, index. Field 1 takes the value that S1.LAY puts at D 5 from the
  // data record, and field 2 takes AMOUNTS 7; the small letter and the blanks around it must not
  // matter.
  map("1,D,5\r\n2, n ,7\r\n");
  ASSERT_EQ(start("STALVERO", page(R"(, "AMOUNTS": {"7": "1234.5"})")), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start STALVERO\nnext Dravolin\n");
  const auto& s = state();
  EXPECT_EQ(s.PROGID, "TALVERO");
  EXPECT_EQ(s.FLDCOUNT, 2);
  EXPECT_EQ(s.FLDROW(1), 5);
  EXPECT_EQ(s.FLDWIDTH(1), 20);
  EXPECT_EQ(s.FLDTYPE(1).str(), "N");
  EXPECT_EQ(s.FLDTYPE(2).str(), " ");
  EXPECT_EQ(s.FLDDEF(1), "def");
  EXPECT_EQ(s.FLDTEXT3(1), "t3");
  EXPECT_EQ(s.FLDATTR2(1), 7);
  EXPECT_EQ(s.FLDATTR1(1), 0);
  // Copy 3 of slot 1 in the 1120S build is record 9, and COPYNO keeps it.
  EXPECT_EQ(val(1), "REC9");
  EXPECT_EQ(s.COPYNO, 9);
  EXPECT_EQ(val(2), "1234.5");
}

TEST_F(AutoloadTest, CopiesOfSlotOnePerBuild) {
  map("1,D,5\r\n");
  // The same page with copy 3 is run through the three programs: two of them read record 9, while
  // CTALVERO reads record 3. No layout is written, so field 1 comes from the default layout.
  for (const auto& [program, record] : std::vector<std::pair<std::string, std::string>>{
           {"STALVERO", "REC9"}, {"PTALVERO", "REC9"}, {"CTALVERO", "REC3"}}) {
    ASSERT_EQ(start(program, page()), 0) << err_.str();
    EXPECT_EQ(val(1), record) << program;
  }
}

TEST_F(AutoloadTest, AShortLayoutAndTheDefaultLayout) {
  // The count promises three fields but the file ends after one. This is no error: the count stays
  // 3 and the missing fields are zero or empty. A line that breaks off in the middle is an error,
  // as TheErrorExit shows.
  layout("3\r\n5,10,20,\"N\",\"def\",0,\"t1\",\"t2\",7,\"t3\",0\r\n");
  ASSERT_EQ(start("STALVERO", page()), 0) << err_.str();
  EXPECT_EQ(state().FLDCOUNT, 3);
  EXPECT_EQ(state().FLDROW(3), 0);
  EXPECT_EQ(state().FLDTEXT1(3), "");

  // Without a layout file there are 64 default fields, field n on row n at column 2 with width 78.
  // The old FLDATTR1 is reset to 0, but FLDTEXT1 keeps both its bounds and its contents.
  fs::remove(dir_ / "dat" / (key() + ".Sdt"));
  ASSERT_EQ(start("STALVERO", page(R"(, "FLDTEXT1": {"bounds": [0, 2], "2": "kept"},
                                      "FLDATTR1": {"bounds": [0, 1], "1": 5})")),
            0)
      << err_.str();
  const auto& s = state();
  EXPECT_EQ(s.FLDCOUNT, 64);
  EXPECT_EQ(s.FLDROW(64), 64);
  EXPECT_EQ(s.FLDCOL(64), 2);
  EXPECT_EQ(s.FLDWIDTH(1), 78);
  EXPECT_EQ(s.FLDTYPE(1).str(), " ");
  EXPECT_EQ(s.FLDATTR1(1), 0);
  EXPECT_EQ(s.FLDTEXT1.ubound(), 2);
  EXPECT_EQ(s.FLDTEXT1(2), "kept");
}

TEST_F(AutoloadTest, ATextPageTakesThePlaceOfRecordMapAndLoader) {
  layout(kTwoFields);
  map("1,D,5\r\n");
  // The extension .003 matches copy 3 of page(). Lines go into the fields whole, with commas and
  // leading blanks, and the third line is dropped because the layout has two fields.
  file("vforms/" + key() + ".003", "first line\r\n  second, with a comma\r\nthird\r\n");
  // The loader is reported as present, so going on to Dravolin shows that the text page overrides
  // it and not that the loader was missing.
  ASSERT_EQ(start("STALVERO", page(), {"--present", "S00Murk2"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start STALVERO\nnext Dravolin\n");
  EXPECT_EQ(val(1), "first line");
  EXPECT_EQ(val(2), "  second, with a comma");
  EXPECT_EQ(state().COPYNO, 3);  // no data record read
}

TEST_F(AutoloadTest, ThePageLoader) {
  struct Case {
    int loader;
    bool present;
    std::string next;
  };
  // The loader is chosen only for a number above 0 whose program is present. S00Murk0 is offered
  // too, so the row with loader 0 proves that 0 means no loader and not a failed lookup.
  for (const Case& c : std::vector<Case>{{2, true, "S00Murk2.exe"},
                                         {2, false, "Dravolin"},
                                         {0, true, "Dravolin"},
                                         {-1, true, "Dravolin"}}) {
    std::vector<std::string> extra;
    if (c.present) extra = {"--present", "S00Murk2", "--present", "S00Murk0"};
    ASSERT_EQ(start("STALVERO", page({}, "1120S", c.loader), extra), 0) << err_.str();
    EXPECT_EQ(out_.str(), "start STALVERO\nnext " + c.next + "\n") << c.loader;
  }
}

TEST_F(AutoloadTest, TheBatchStatementReset) {
  struct Case {
    std::string program;
    std::string code;
    int page_no;
    int copy;
    std::string more;
    bool deleted;
  };
  // Most rows change one condition around copy 1 with a NEXTACT of 666 or 111. On page 4 the file
  // goes only for the program's own return: 1120S for STALVERO, 1120 for CTALVERO and 1065 for
  // PTALVERO. SUPPLE, 4797B, a second copy of TDF, a missing NEXTACT or RETFLAGS 10 set to -1 keep
  // it.
  const std::vector<Case> cases = {
      {"STALVERO", "1120S", 1, 1, R"(, "NEXTACT": 666)", true},
      {"STALVERO", "SCH. K1", 1, 1, R"(, "NEXTACT": 111)", true},
      {"STALVERO", "1120S", 1, 1, "", false},
      {"STALVERO", "SUPPLE", 1, 1, R"(, "NEXTACT": 666)", false},
      {"STALVERO", "4797B", 1, 1, R"(, "NEXTACT": 666)", false},
      {"STALVERO", "TDF", 1, 1, R"(, "NEXTACT": 666)", true},
      {"STALVERO", "TDF", 1, 2, R"(, "NEXTACT": 666)", false},
      {"STALVERO", "1120S", 4, 1, R"(, "NEXTACT": 666)", true},
      {"STALVERO", "SCH. K1", 4, 1, R"(, "NEXTACT": 666)", false},
      {"CTALVERO", "1120S", 4, 1, R"(, "NEXTACT": 666)", false},
      {"CTALVERO", "1120", 4, 1, R"(, "NEXTACT": 666)", true},
      {"PTALVERO", "1065", 4, 1, R"(, "NEXTACT": 666)", true},
      {"STALVERO", "1120S", 1, 1, R"(, "NEXTACT": 666, "RETFLAGS": {"10": -1})", false},
  };
  for (const Case& c : cases) {
    // Written anew for each case, since the case before may have deleted it.
    file("CL.ST1", "statements");
    ASSERT_EQ(start(c.program, page(c.more, c.code, 0, c.page_no, c.copy)), 0) << err_.str();
    EXPECT_EQ(!fs::exists(dir_ / "CL.ST1"), c.deleted)
        << c.program << " " << c.code << " page " << c.page_no << " copy " << c.copy;
  }
  // A channel name that is a device deletes nothing and is no error.
  std::string device = page(R"(, "NEXTACT": 666)");
  device.replace(device.find("CL.ST1"), 6, "LPT1");
  // Port 1 is directed to a file in the test directory, so the run touches no real printer.
  ASSERT_EQ(start("STALVERO", device, {"--lpt", "1=" + (dir_ / "lpt1.out").string()}), 0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start STALVERO\nnext Dravolin\n");
}

TEST_F(AutoloadTest, TheMapCodes) {
  std::string lay = "10\r\n";
  for (int i = 1; i <= 10; ++i) lay += "1,1,1,\"\",\"\",0,\"\",\"\",0,\"\",0\r\n";
  layout(lay);
  // The codes pick the source table: A is TVA, H TVH, N AMOUNTS, V HEADSTR, M SETUP, SD TVSD, SN
  // SAMOUNTS and S AMOUNTS2. The odd lines must be passed over without an error: fields 11 and 0
  // lie outside the ten of the layout, index 99999 lies past its table, and X is unknown. Since
  // 3,N,99999 follows a good line for field 3, it also shows that a skipped line leaves the
  // earlier value alone.
  map("1,A,7\r\n2,h,1\r\n3,N,1\r\n4,N,2\r\n5,N,3\r\n6,V,5\r\n7,M,9\r\n8,SD,4\r\n9,SN,1\r\n"
      "10,S,1\r\n10,X,1\r\n11,A,7\r\n0,A,7\r\n3,N,99999\r\n1,a,8\r\n");
  ASSERT_EQ(start("CTALVERO", page(R"(, "TVA": {"7": "Y", "8": "Z"},
      "TVH": {"1": "   Company Name"}, "AMOUNTS": {"1": "1234.5", "2": "-12", "3": "0"},
      "HEADSTR": {"5": "  indented  "}, "SETUP": {"9": "  setup"}, "TVSD": {"4": "  second "},
      "SAMOUNTS": {"1": "0.25"}, "AMOUNTS2": {"bounds": [0, 1], "1": "7"})",
                                   "SUPPLE", 0)),
            0)
      << err_.str();
  EXPECT_EQ(val(1), "Z");  // a later record wins; the code in small letters
  EXPECT_EQ(val(2), "Company Name");
  EXPECT_EQ(val(3), "1234.5");  // the record past AMOUNTS is skipped
  EXPECT_EQ(val(4), "-12");
  EXPECT_EQ(val(5), "0");
  // Blanks are treated by code: V loses those on the right only, H those on the left, SD both, and
  // M keeps its leading ones.
  EXPECT_EQ(val(6), "  indented");
  EXPECT_EQ(val(7), "  setup");
  EXPECT_EQ(val(8), "second");
  EXPECT_EQ(val(9), ".25");
  EXPECT_EQ(val(10), "7");  // "X" names no table
}

TEST_F(AutoloadTest, TheErrorExit) {
  struct Case {
    std::string layout;
    std::string keys;
  };
  // The first layout breaks off inside a field line. Enter tries again and meets the same file, so
  // a second error screen needs the Esc. The count 70000 must be refused and not cut to 16 bits,
  // where it would become a plausible 4464.
  for (const Case& c : std::vector<Case>{{"2\r\n5,10,20,\"N\"\r\n", "{Enter}{Esc}"},
                                         {"-1\r\n", "{Esc}"},
                                         {"70000\r\n", "{Esc}"},
                                         // more fields than the 16-bit count holds
                                         {"40000\r\n", "{Esc}"}}) {
    layout(c.layout);
    ASSERT_EQ(start("STALVERO", page(R"(, "NEXTACT": 5)"), {"--keys", c.keys}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "start STALVERO\nnext BATCH\n") << c.layout;
    // NEXTACT went in as 5, so the 10 was set by the error exit.
    EXPECT_EQ(state().NEXTACT, 10);
  }
  // Copy 0 of slot 1 is a record number of 0: the error screen, Enter retries, Esc leaves.
  fs::remove(dir_ / "dat" / (key() + ".Sdt"));
  // With the bad layout removed, the run gets as far as the data record. CTALVERO uses the copy
  // number as the record number, so copy 0 asks for record 0.
  ASSERT_EQ(start("CTALVERO", page({}, "1120S", 0, 1, 0), {"--keys", "{Enter}{Esc}"}), 0);
  EXPECT_EQ(out_.str(), "start CTALVERO\nnext BATCH\n");
}

// PRTNUMS of the three routines, on a few return states.
class PrintValuesTest : public PrintctlTest {
 protected:
  // Takes both date forms used below, "03/15/1996" and "041596".
  Amount serial(const std::string& date) {
    std::string d = date;
    return Amount(DAYSERIAL(d));
  }
  // Runs one routine on a state built from the JSON; the tests then read the results from after_.
  void values(void (*routine)(), const std::string& json) {
    ASSERT_EQ(run(json, [routine] { routine(); }), 0) << out_.str();
  }
};

TEST_F(PrintValuesTest, YearEndAndDueDates) {
  struct Case {
    void (*routine)();
    std::string members;
    std::string year_end;
    std::string due;
  };
  // The due date is the 15th of the third month after the year end for BVORN20, of the fourth for
  // FVORN31 and of the fifth for NVORN20, so 063095 gives 11/15/1995 there. TVA 261 set to "Y"
  // moves it: NVORN20 adds four months, and BVORN20 takes the date in TVC 240, ignoring a leading
  // blank and moving Sunday 091596 to Monday.
  const std::vector<Case> cases = {
      {BVORN20, R"("TAXYEAR": "95")", "12/31/1995", "03/15/1996"},
      {NVORN20, R"("TVC": {"2": "063095"})", "06/30/1995", "11/15/1995"},
      {NVORN20, R"("TVC": {"2": "063095"}, "TVA": {"261": "Y"})", "06/30/1995", "03/15/1996"},
      // 15 June 1996 is a Saturday, 15 September 1996 a Sunday: both move to the Monday.
      {NVORN20, R"("TVC": {"2": "013196"})", "01/31/1996", "06/17/1996"},
      {BVORN20, R"("TVC": {"2": "063096"})", "06/30/1996", "09/16/1996"},
      {FVORN31, "", "12/31/1995", "04/15/1996"},
      {FVORN31, R"("TVC": {"2": "022996"})", "02/29/1996", "06/15/1996"},  // no shift
      {BVORN20, R"("TVC": {"2": "063095", "240": " 091696"}, "TVA": {"261": "Y"})", "06/30/1995",
       "09/16/1996"},
      {BVORN20, R"("TVC": {"2": "063095", "240": "091596"}, "TVA": {"261": "Y"})", "06/30/1995",
       "09/16/1996"},
      // A due date in 2000 stays in 2000.
      {FVORN31, R"("TVC": {"2": "093099"})", "09/30/1999", "01/15/2000"},
      {NVORN20, R"("TVC": {"2": "123199"})", "12/31/1999", "05/15/2000"},
  };
  for (const Case& c : cases) {
    values(c.routine, "{" + c.members + "}");
    EXPECT_EQ(after_.PRTNUMS(16), serial(c.year_end)) << c.members;
    EXPECT_EQ(after_.PRTNUMS(15), serial(c.due)) << c.members << " " << c.due;
  }
}

TEST_F(PrintValuesTest, AmountsAndEstimatedDates) {
  // Each amount has a different value, so a PRTNUMS element reveals which index it was copied
  // from. For FVORN31, element 2 holds 1 and so came from AMOUNTS 26. AMOUNTS 0 is filled with 9
  // to show who reads it: NVORN20 in element 1 and BVORN20 in element 14, while FVORN31 leaves
  // element 1 at 0.
  const std::string json = R"({"AMOUNTS": {"0": "9", "26": "1", "35": "2", "187": "3",
      "202": "4", "1427": "5", "38": "6"}})";
  values(FVORN31, json);
  EXPECT_EQ(after_.PRTNUMS.ubound(), 21);
  EXPECT_EQ(after_.PRTNUMS(1), Amount(0));
  EXPECT_EQ(after_.PRTNUMS(2), Amount(1));
  EXPECT_EQ(after_.PRTNUMS(14), Amount(6));
  EXPECT_EQ(after_.PRTNUMS(21), Amount(2));
  EXPECT_EQ(after_.PRTNUMS(17), serial("041596"));
  EXPECT_EQ(after_.PRTNUMS(20), serial("011597"));
  values(NVORN20, json);
  EXPECT_EQ(after_.PRTNUMS(1), Amount(9));
  EXPECT_EQ(after_.PRTNUMS(2), Amount(3));
  EXPECT_EQ(after_.PRTNUMS(12), Amount(5));
  EXPECT_EQ(after_.PRTNUMS(21), Amount(4));
  // 15 June 1996 is a Saturday, so the estimated date moves to Monday the 17th.
  EXPECT_EQ(after_.PRTNUMS(18), serial("061796"));
  values(BVORN20, json);
  // BVORN20 has one element fewer than the other two, and its element 17 holds no date.
  EXPECT_EQ(after_.PRTNUMS.ubound(), 20);
  EXPECT_EQ(after_.PRTNUMS(14), Amount(9));
  EXPECT_EQ(after_.PRTNUMS(17), Amount(0));
}

}  // namespace
}  // namespace ts::printctl_test
