// The print-run routines through whole runs of the command line, with small programs registered
// only here, on state files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::read_file;
using testing_files::write_file;

// What a page of the print run sees after JOBPARAMS and FORMSETUP.
struct Page {
  std::int16_t page = 0, word1 = 0, word2 = 0, copy = 0, word3 = 0;
  std::string title;
  std::int16_t index = 0;
  std::string code;
  std::int16_t repword = 0;
  std::string repkind, pagebase, hpfile, cgfile, layout, map, p1, text;
};

// A form table of four rows (row 0 included) and a print list of one entry.
std::string print_state(const std::string& slcode, int page, int copy, const std::string& year,
                        const std::string& datapath, const std::string& prtcode = "1041K") {
  return R"({"PROGDIR": "C:\\APP\\", "DATAPATH": ")" + datapath + R"(", "TAXYEAR": ")" + year +
         R"(", "RETTYPE": "F",
 "FORMTAB": {"bounds": [0, 3],
   "0": {"FMCODE": "NONE", "FMPRTCODE": "ZERO"},
   "1": {"FMCODE": "f1041", "FMPRTCODE": "1041", "FMREPWORD": 7},
   "2": {"FMCODE": "k1#3", "FMPRTCODE": ")" +
         prtcode + R"("},
   "3": {"FMCODE": "F4562", "FMPRTCODE": "456212"}},
 "SELLIST": {"bounds": [0, 1], "1": {"SLCODE": ")" +
         slcode + R"(", "SLLINE": " * Form 1041 Page 2\u0000\u0000    x", "SLKIND": 3,
   "SLCOUNT": 4, "SLWORD93": 93}},
 "PRTCTL": {"1": {"PCLISTPOS": 1, "PCPAGE": )" +
         std::to_string(page) + R"(, "PCCOPY": )" + std::to_string(copy) + "}}}\n";
}

// Runs a program named PAGE through the command line and keeps what it saw in page_, so the tests
// can compare members directly instead of parsing the state file.
class PrintRunTest : public testing::TaxsuiteRunTest {
 protected:
  PrintRunTest() : TaxsuiteRunTest("taxsuite_print_run_") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    registry_.add("PAGE", [this] {
      JOBPARAMS();
      FORMSETUP();
      const StateBlock& s = state();
      // The values fill Page by position, so this order must follow the declaration of its
      // members. A swap of two strings would still compile.
      page_ = {s.PAGENO,  s.PAGEWORD1,  s.PAGEWORD2, s.COPYNO,  s.PAGEWORD3, s.PAGESTR,
               s.FORMIDX, s.FORMCODE,   s.REPWORD,   s.REPKIND, s.PAGEBASE,  s.HPFILE,
               s.CGFILE,  s.LAYOUTFILE, s.MAPFILE,   s.P1FILE,  s.TEXTFILE};
    });
  }
  int run(const std::string& program, const std::string& state_text) {
    return run_program(program, state_text, lpt_option());
  }

  Page page_;
};

// The entry's SLWORD93, SLKIND and SLCOUNT must arrive as PAGEWORD1, PAGEWORD2 and PAGEWORD3,
// hence the distinct values 93, 3 and 4. The title starts after the mark and ends before the first
// NUL.
TEST_F(PrintRunTest, JobParametersAndTitleOfTheCurrentEntry) {
  ASSERT_EQ(run("PAGE", print_state("f1041", 2, 1, "94", "C:\\\\DATA\\\\")), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start PAGE\nend\n");
  EXPECT_EQ(page_.page, 2);
  EXPECT_EQ(page_.word1, 93);
  EXPECT_EQ(page_.word2, 3);
  EXPECT_EQ(page_.copy, 1);
  EXPECT_EQ(page_.word3, 4);
  EXPECT_EQ(page_.title, "Form 1041 Page 2");
  // The members go back to the state file for the programs that follow.
  const std::string saved = read_file(dir_ / "S.json");
  // The search text is JSON as saved, so the path below is written with doubled backslashes.
  EXPECT_NE(saved.find(R"("PAGESTR": "Form 1041 Page 2")"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("TEXTFILE": "C:\\DATA\\prt\\vforms\\N9410412.001")"), std::string::npos)
      << saved;
}

TEST_F(PrintRunTest, PageFileNames) {
  struct Case {
    const char* what;
    std::string state;
    std::int16_t index;
    const char* code;
    const char* repkind;
    const char* pagebase;
    const char* layout;
    const char* map;
    const char* p1;
    const char* text;
  };
  // The base name is N, the year without a leading zero, up to five characters of the print code
  // and the page, cut to eight characters. Page 12 of code 1041 thus gives N9410411, and code
  // 456212 leaves no room for the page. The text file's extension is the last three digits of the
  // copy, zero filled: 7 gives 007, 1234 gives 234, and -1 counts as 65535 and gives 535. A digit
  // after # replaces the copy and also ends the FA and FP extensions.
  const Case cases[] = {
      {"the example", print_state("f1041", 2, 1, "94", "C:\\\\DATA\\\\"), 1, "1041", "F1041",
       "C:\\APP\\N9410412.", "C:\\APP\\dat\\N9410412.Fdt", "C:\\APP\\dat\\N9410412.FA1",
       "C:\\APP\\dat\\N9410412.FP1", "C:\\DATA\\prt\\vforms\\N9410412.001"},
      {"page of two digits", print_state("f1041", 12, 7, "94", "C:\\\\DATA\\\\"), 1, "1041",
       "F1041", "C:\\APP\\N9410411.", "C:\\APP\\dat\\N9410411.Fdt", "C:\\APP\\dat\\N9410411.FA1",
       "C:\\APP\\dat\\N9410411.FP1", "C:\\DATA\\prt\\vforms\\N9410411.007"},
      {"long print code", print_state("F4562", 3, 12, "94", "C:\\\\DATA\\\\"), 3, "456212", "F4562",
       "C:\\APP\\N9445621.", "C:\\APP\\dat\\N9445621.Fdt", "C:\\APP\\dat\\N9445621.FA1",
       "C:\\APP\\dat\\N9445621.FP1", "C:\\DATA\\prt\\vforms\\N9445621.012"},
      {"# code, copy ignored", print_state("k1#3", 1, 5, "94", "C:\\\\DATA\\\\", "1041-"), 2,
       "1041-", "K1#3", "C:\\APP\\N941041-.", "C:\\APP\\dat\\N941041-.Fdt",
       "C:\\APP\\dat\\N941041-.FA3", "C:\\APP\\dat\\N941041-.FP3",
       "C:\\DATA\\prt\\vforms\\N941041-.003"},
      {"code not in the table", print_state("F1120", 2, 1, "94", "C:\\\\DATA\\\\"), 0, "ZERO",
       "NONE", "C:\\APP\\N94ZERO2.", "C:\\APP\\dat\\N94ZERO2.Fdt", "C:\\APP\\dat\\N94ZERO2.FA1",
       "C:\\APP\\dat\\N94ZERO2.FP1", "C:\\DATA\\prt\\vforms\\N94ZERO2.001"},
      {"codes compare exactly", print_state("F1041", 2, 1, "94", "C:\\\\DATA\\\\"), 0, "ZERO",
       "NONE", "C:\\APP\\N94ZERO2.", "C:\\APP\\dat\\N94ZERO2.Fdt", "C:\\APP\\dat\\N94ZERO2.FA1",
       "C:\\APP\\dat\\N94ZERO2.FP1", "C:\\DATA\\prt\\vforms\\N94ZERO2.001"},
      {"year 05, no data path", print_state("f1041", 1, 1234, "05", ""), 1, "1041", "F1041",
       "C:\\APP\\N510411.", "C:\\APP\\dat\\N510411.Fdt", "C:\\APP\\dat\\N510411.FA1",
       "C:\\APP\\dat\\N510411.FP1", "C:\\APP\\\\vforms\\N510411.234"},
      {"copy as unsigned", print_state("f1041", 1, -1, "94", "C:\\\\DATA\\\\"), 1, "1041", "F1041",
       "C:\\APP\\N9410411.", "C:\\APP\\dat\\N9410411.Fdt", "C:\\APP\\dat\\N9410411.FA1",
       "C:\\APP\\dat\\N9410411.FP1", "C:\\DATA\\prt\\vforms\\N9410411.535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied so that values of the previous case cannot pass for this one's.
    page_ = {};
    ASSERT_EQ(run("PAGE", c.state), 0) << err_.str() << out_.str();
    // Index 0 means that the code was not found, and the names are then built from row 0 of the
    // form table. The comparison is exact, so F1041 misses the row f1041, although the kind
    // reported for that row is in upper case.
    EXPECT_EQ(page_.index, c.index);
    EXPECT_EQ(page_.code, c.code);
    EXPECT_EQ(page_.repkind, c.repkind);
    EXPECT_EQ(page_.pagebase, c.pagebase);
    // The base already ends in a period, so these two letters become the extension.
    EXPECT_EQ(page_.hpfile, std::string(c.pagebase) + "hp");
    EXPECT_EQ(page_.cgfile, std::string(c.pagebase) + "cg");
    EXPECT_EQ(page_.layout, c.layout);
    EXPECT_EQ(page_.map, c.map);
    EXPECT_EQ(page_.p1, c.p1);
    EXPECT_EQ(page_.text, c.text);
  }
  // Holds for the last case of the loop, which uses row 1, the row with FMREPWORD 7.
  EXPECT_EQ(page_.repword, 7);
}

TEST_F(PrintRunTest, FormListDataThatWouldLeaveItsNameIsRefused) {
  // Each code has its bad character within the first five, the part that goes into a file name.
  // The texts are JSON escapes: the first is ..\X, and the last holds the control character 1.
  for (const char* prtcode : {"..\\\\X", "A\\\\B", "C:X", "A/B", "AB.C", "A\\u0001B"}) {
    SCOPED_TRACE(prtcode);
    EXPECT_EQ(run("PAGE", print_state("k1#3", 1, 1, "94", "", prtcode)), 1);
    EXPECT_EQ(out_.str(), "start PAGE\nerror 64 Bad file name in PAGE\n");
    // The refusal comes before any name is stored, so the state file has no PAGEBASE.
    EXPECT_EQ(read_file(dir_ / "S.json").find("PAGEBASE"), std::string::npos);
  }
  // Past the fifth character the print code never reaches a name.
  EXPECT_EQ(run("PAGE", print_state("k1#3", 1, 1, "94", "", "ABCDE..")), 0) << out_.str();
  EXPECT_EQ(page_.pagebase, "C:\\APP\\N94ABCDE.");

  // The digit after "#" is checked as well.
  std::string state_text = print_state("k1#3", 1, 1, "94", "");
  // The code is changed in the form table and in the print list alike. If just one were changed,
  // the exact lookup would miss, row 0 would be used, and the character after # would not be
  // reached. The longer search text finds the form table's entry; the print code itself stays
  // valid.
  state_text.replace(state_text.find("k1#3\", \"FMPRTCODE"), 4, "k1#.");
  state_text.replace(state_text.find("\"SLCODE\": \"k1#3\""), 16, "\"SLCODE\": \"k1#.\"");
  EXPECT_EQ(run("PAGE", state_text), 1);
  EXPECT_EQ(out_.str(), "start PAGE\nerror 64 Bad file name in PAGE\n");
}

TEST_F(PrintRunTest, CloseLptClosesOnlyTheChannelsItHasOpen) {
  // Two lines, so that a second read after CLOSELPT shows the file still open and at its old
  // position.
  write_file(dir_ / "OTHER.TXT", "kept\r\nstill\r\n");
  std::vector<std::string> seen;
  // The print run opened channel 1 on #2; channel 2's number 3 is stale and now belongs to a
  // data file; channel 3 is open with a number nothing holds.
  registry_.add("PRINTRUN", [] {
    // The printer is opened by one program and closed by the next, so CLOSELPT must work from the
    // channel table in the state block, not from anything local to the program that opened it.
    dos().open("LPT1:BIN", FileMode::output, 2);
    dos().print(2, "page");
    start_program("OWNER");
  });
  registry_.add("OWNER", [&seen] {
    dos().open("OTHER.TXT", FileMode::input, 3);
    seen.push_back(dos().line_input(3));
    CLOSELPT();
    seen.push_back(dos().is_open(2) ? "2 open" : "2 closed");
    seen.push_back(dos().line_input(3));
    const PRTCTLREC& control = state().PRTCTL(1);
    // Each pair is the open flag and the file number. Closing clears the flag but leaves the
    // number, which is how a stale number such as channel 2's comes about.
    for (int k = 1; k <= 3; ++k) {
      seen.push_back(std::to_string(control.PCLPTOPEN(k)) + "/" +
                     std::to_string(control.PCLPTNUM(k)));
    }
  });
  // Channel 2 has a number but no open flag, and -1 marks the other two as open. Number 9 belongs
  // to no open file, and closing it must not raise an error.
  ASSERT_EQ(run("PRINTRUN", R"({"PRTCTL": {"1": {"PCLPTOPEN": {"1": -1, "3": -1},
                                        "PCLPTNUM": {"1": 2, "2": 3, "3": 9}}}})"),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start PRINTRUN\nstart OWNER\nend\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"kept", "2 closed", "still", "0/2", "0/3", "0/9"}));
}

TEST(FindMstr, TrimsTheCallersCodeAndFindsItsRow) {
  reset_state();
  state().FORMTAB.redim(2);
  state().FORMTAB(1).FMCODE = "F1041";
  state().FORMTAB(2).FMCODE = "K1";
  // A named variable, because FINDMSTR trims the caller's string in place. A code that is empty or
  // differs in case gives 0, the same as not found.
  std::string code = "K1   ";
  EXPECT_EQ(FINDMSTR(code), 2);
  EXPECT_EQ(code, "K1");
  code = "k1";
  EXPECT_EQ(FINDMSTR(code), 0);
  code = "";
  EXPECT_EQ(FINDMSTR(code), 0);
  // This test has no fixture, so it clears the form table itself for the tests that follow.
  reset_state();
}

}  // namespace
}  // namespace ts
