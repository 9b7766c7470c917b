// The letter files (SETTRAN, TRANFILES, TRANSTCPY), the state-code check and month names, and the
// K-1 letter values of Forms 1120S and 1065, through whole runs of the command line with drive C
// mapped to a test folder.
#include <chrono>
#include <string>
#include <vector>

#include "common/dates.h"
#include "common/state_block.h"
#include "statements/k1_letters/k1_letters.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// Stages templates, client files and state values in a test folder, runs small registered programs
// over them, and compares the files and saved values they leave. The table test at the top is
// different: it calls the state-code and month functions directly. LetterFileTest registers TF0,
// TF1 and TF7, which differ in the mode given to TRANFILES; the last two run SETTRAN first. Some
// tests register programs of their own. Files must be in place before a run, and a second run
// within a test starts from the files the first one left, which is how the rules on keeping
// existing letters are checked.
TEST(StateCodeAndMonths, Table) {
  struct Case {
    std::string code;
    std::int16_t ok;
  };
  // Just the first two characters count, in capitals: "NYC and more" passes as NY, "ny" fails. Two
  // blanks pass, but a text shorter than two characters does not. The result is -1 for yes and 0
  // for no.
  for (const Case& c : std::vector<Case>{{"NY", -1},
                                         {"NYC and more", -1},
                                         {"  ", -1},
                                         {"O2", -1},
                                         {"MP", -1},
                                         {"ny", 0},
                                         {"N3", 0},
                                         {"X", 0},
                                         {"", 0},
                                         {"K,", 0},
                                         {",A", 0},
                                         {"KA", 0}})
    EXPECT_EQ(STATEOK(c.code), c.ok) << '"' << c.code << '"';
  EXPECT_EQ(MONTHNAME(9), "September");
  EXPECT_EQ(MONTHNAME(5), "May");
  EXPECT_EQ(MONTHNAME(12), "December");
  // A month outside 1 to 12 gives an empty text, not an error.
  EXPECT_EQ(MONTHNAME(0), "");
  EXPECT_EQ(MONTHNAME(13), "");
  EXPECT_EQ(MONTHABBR(6), "Jun");
  EXPECT_EQ(MONTHABBR(-1), "");
}

class LetterFileTest : public StatementRunTest {
 protected:
  // The base SetUp has to come first, because the folders are made under its dir_. DATA and CLI
  // match the DATAPATH and CLIENTBASE of client_state().
  void SetUp() override {
    StatementRunTest::SetUp();
    fs::create_directories(dir_ / "DATA");
    fs::create_directories(dir_ / "CLI");
    registry_.add("TF1", [] {
      SETTRAN();
      TRANFILES(1);
    });
    registry_.add("TF0", [] { TRANFILES(0); });
    registry_.add("TF7", [] {
      SETTRAN();
      TRANFILES(7);
    });
  }

  // STATECODE starts as XX so that a test can tell whether a run changed it. The doubled
  // backslashes are JSON escapes inside a raw string.
  static std::string client_state() {
    return state_json(
        R"(, "DATAPATH": "C:\\DATA\\", "CLIENTBASE": "C:\\CLI\\SMITH", "STATECODE": "XX")");
  }

  // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
  // failed run still execute.
  void run_ok(const std::string& program, const std::string& state) {
    ASSERT_EQ(run(program, state), 0) << out_.str() << err_.str();
  }

  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
};

const std::string kTemplate = lines(
    {"Dear {??} client of {??},", "{XX} and {XX}   ", std::string(70, 'x'), "Your code ~sta{??}"});

TEST_F(LetterFileTest, ClientCopiesAndStateLetters) {
  write_file(dir_ / "FTranFd.Dft", lines({"federal default"}));
  write_file(dir_ / "FTranK1.Dft", lines({"K-1 default"}));
  write_file(dir_ / "DATA/FTranK1.Dat", lines({"K-1 of the firm"}));
  // Two days in the past, so a copy that keeps the date of its source can be told from one that
  // gets the time of the run.
  const auto stamp = fs::last_write_time(dir_ / "FTranFd.Dft") - std::chrono::hours(48);
  fs::last_write_time(dir_ / "FTranFd.Dft", stamp);
  write_file(dir_ / "FTranST.CAY", kTemplate);
  write_file(dir_ / "FTranST.NYY", kTemplate);
  // For a client file SMITH.CAT the letter is SMITH.CAZ: the two letters after the point are the
  // state, and the final T becomes Z. OTHER.TXT belongs to another base name.
  for (const char* info : {"CLI/SMITH.CAT", "CLI/SMITH.ZZT", "CLI/SMITH.NYT", "CLI/OTHER.TXT"})
    write_file(dir_ / info, "info\r\n");
  write_file(dir_ / "CLI/SMITH.NYZ", "the client's own New York letter\r\n");
  write_file(dir_ / "DATA/tranSt.tmp", "left over\r\n");

  run_ok("TF1", client_state());
  // The federal letter: working file from the default, the client's copy from the working file,
  // both with the default's date and time.
  EXPECT_EQ(file("DATA/FTranFd.Dat"), lines({"federal default"}));
  EXPECT_EQ(file("CLI/SMITH.FDZ"), lines({"federal default"}));
  EXPECT_EQ(fs::last_write_time(dir_ / "CLI/SMITH.FDZ"), stamp);
  // DATA already had a K-1 letter, so that one is copied and the default in FTranK1.Dft is passed
  // over.
  EXPECT_EQ(file("CLI/SMITH.K1Z"), lines({"K-1 of the firm"}));
  // No default for kinds 2 and 3: nothing made, and the run went on.
  EXPECT_FALSE(exists("DATA/FTranSC.Dat"));
  EXPECT_FALSE(exists("CLI/SMITH.ZDS"));
  EXPECT_FALSE(exists("CLI/SMITH.ZDP"));
  for (const char* name : {"CLI/SMITH.$$L", "DATA/FTranFd.$$L"}) EXPECT_FALSE(exists(name));
  // State letters: California made, ZZ refused, New York's own copy kept.
  EXPECT_EQ(file("CLI/SMITH.CAZ"),
            row("Dear {CA} client of {CA},", 65) + row("California and {XX}", 65) +
                row(std::string(65, 'x'), 65) + row("Your code ~sta{CA}", 65));
  EXPECT_FALSE(exists("CLI/SMITH.ZZZ"));
  EXPECT_EQ(file("CLI/SMITH.NYZ"), "the client's own New York letter\r\n");
  // TRANFILES in mode 1 does not put the starting XX back.
  EXPECT_EQ(saved("STATECODE"), "-");
  // Row 4 of TRANTAB is left filled for New York, with the template in column 2 and the client's
  // letter in column 3, even though that letter was kept and not written.
  EXPECT_EQ(saved("TRANTAB", "4,2"), "FTranST.NYY");
  EXPECT_EQ(saved("TRANTAB", "4,3"), "C:\\CLI\\SMITH.NYZ");
  EXPECT_EQ(saved("TRANTAB", "5,3"), "C:\\CLI\\SMITH.K1Z");
  EXPECT_FALSE(exists("DATA/tranSt.tmp"));

  // The firm's working letter changes: the client's copy stays as it was.
  const auto copied = fs::last_write_time(dir_ / "CLI/SMITH.K1Z");
  write_file(dir_ / "DATA/FTranK1.Dat", lines({"new K-1 of the firm"}));
  run_ok("TF1", client_state());
  EXPECT_EQ(file("CLI/SMITH.K1Z"), lines({"K-1 of the firm"}));
  EXPECT_EQ(fs::last_write_time(dir_ / "CLI/SMITH.K1Z"), copied);
}

TEST_F(LetterFileTest, NoWorkingFileNoDefaultAndOtherModes) {
  // Without a default nothing is made; a mode other than 0 and 1 does nothing at all.
  run_ok("TF1", client_state());
  EXPECT_FALSE(exists("DATA/FTranK1.Dat"));
  EXPECT_FALSE(exists("CLI/SMITH.K1Z"));
  // Everything mode 1 would need is now in place, so the mode alone explains why no letter
  // appears.
  write_file(dir_ / "FTranK1.Dft", lines({"K-1 default"}));
  write_file(dir_ / "CLI/SMITH.CAT", "info\r\n");
  write_file(dir_ / "FTranST.CAY", kTemplate);
  run_ok("TF7", client_state());
  EXPECT_FALSE(exists("CLI/SMITH.K1Z"));
  EXPECT_FALSE(exists("CLI/SMITH.CAZ"));
  // SETTRAN ran here too, so the change of STATECODE seen after TF1 comes from TRANFILES.
  EXPECT_EQ(saved("STATECODE"), "XX");
}

TEST_F(LetterFileTest, StateTemplates) {
  registry_.add("ST", [] {
    // An empty template gives an empty letter, while a missing one gives no letter and no error.
    TRANSTCPY("C:\\EMPTY.TPL", "C:\\EMPTY.LET", "OH");
    TRANSTCPY("C:\\NONE.TPL", "C:\\NONE.LET", "OH");
    TRANSTCPY("C:\\O2.TPL", "C:\\O2.LET", "O2");
  });
  write_file(dir_ / "EMPTY.TPL", "");
  write_file(dir_ / "O2.TPL", "{XX}\r\n");
  run_ok("ST", client_state());
  EXPECT_EQ(file("EMPTY.LET"), "");
  EXPECT_FALSE(exists("NONE.LET"));
  // O2 is a code of its own that still prints the name Ohio.
  EXPECT_EQ(file("O2.LET"), row("Ohio", 65));
}

TEST_F(LetterFileTest, FirmSetUpConvertsTheCombinedFile) {
  auto numbered = [](const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(prefix + std::to_string(i));
    return out;
  };
  write_file(dir_ / "ivorn.exe", "");
  write_file(dir_ / "ItranFd.Dft", lines(numbered("D", 120)));
  write_file(dir_ / "ItranSt.Dft", lines(numbered("S", 75)));
  std::vector<std::string> combined = numbered("T", 165);
  combined[15] = "T16 @com and @com";
  write_file(dir_ / "DATA/trans.dat", lines(combined));
  write_file(dir_ / "TranFd.Dft", lines({"federal"}));
  write_file(dir_ / "CAVORN01.EXE", "");
  write_file(dir_ / "ZZVORN01.EXE", "");

  run_ok("TF0", client_state());
  auto field = [](const std::string& text) { return pad(text, 64) + "\r\n"; };
  std::string federal = field("T16 @fna and @com");
  for (int i = 17; i <= 75; ++i) federal += field(concat({"T", std::to_string(i)}));
  for (int i = 61; i <= 75; ++i) federal += field(concat({"D", std::to_string(i)}));
  for (int i = 76; i <= 90; ++i) federal += field(concat({"T", std::to_string(i)}));
  for (int i = 91; i <= 105; ++i) federal += field(concat({"D", std::to_string(i)}));
  for (int i = 151; i <= 165; ++i) federal += field(concat({"T", std::to_string(i)}));
  EXPECT_EQ(file("DATA/ItranFd.Dat"), federal);
  std::string state_letter;
  // The state letter has the 75 lines of its default: T91 to T135, then S46 to S60 in their own
  // places, then T136 to T150. T1 to T15 go into neither letter.
  for (int i = 91; i <= 135; ++i) state_letter += field(concat({"T", std::to_string(i)}));
  for (int i = 46; i <= 60; ++i) state_letter += field(concat({"S", std::to_string(i)}));
  for (int i = 136; i <= 150; ++i) state_letter += field(concat({"T", std::to_string(i)}));
  EXPECT_EQ(file("ITRANST.CAY"), state_letter);
  EXPECT_FALSE(exists("ITRANST.ZZY"));
  EXPECT_FALSE(exists("DATA/tranSt.tmp"));
  EXPECT_FALSE(exists("DATA/trans.dat"));
  EXPECT_EQ(file("DATA/TranFd.Dat"), lines({"federal"}));

  // Converted before: a temporary state letter this run did not write is left alone.
  write_file(dir_ / "DATA/tranSt.tmp", "someone else's\r\n");
  write_file(dir_ / "DATA/trans.dat", lines(combined));
  run_ok("TF0", client_state());
  EXPECT_EQ(file("DATA/tranSt.tmp"), "someone else's\r\n");
  // The first run erased trans.dat after converting it, so finding it here shows that no second
  // conversion took place.
  EXPECT_TRUE(exists("DATA/trans.dat"));
}

TEST_F(LetterFileTest, LetterValuesDueDatesAndYearEnds) {
  registry_.add("S15", [] {
    SVORN15();
    // The upper bound of PRTNUMS is put in an AMOUNTS element so that the test can read it from
    // the saved state.
    state().AMOUNTS(4390) = Amount(state().PRTNUMS.ubound(1));
  });
  registry_.add("P10", [] {
    PVORN10();
    state().AMOUNTS(4390) = Amount(state().PRTNUMS.ubound(1));
  });
  auto serial = [](std::string date) { return std::to_string(DAYSERIAL(date)); };
  struct Case {
    std::string name, program, members, due, year_end;
  };
  // From the year end 123193, S15 gives March 15 and P10 April 15. An extension moves these to
  // September 15 and July 15, and a date on a weekend moves to the next Monday, even one that was
  // entered.
  const std::vector<Case> cases = {
      // The 15th of January 1994 is a Saturday: moved to the Monday.
      {"saturday", "S15", R"("TVC": {"2": "103193"})", "011794", "103193"},
      {"march", "S15", R"("TVC": {"2": "123193"})", "031594", "123193"},
      {"blank_year_end", "S15", R"("TVC": {"2": "  "})", "031594", "123193"},
      {"extension", "S15", R"("TVC": {"2": "123193"}, "TVA": {"90": "Y"})", "091594", "123193"},
      // An entered extended date, a Saturday.
      {"extension_entered", "S15",
       R"("TVC": {"2": "123193", "131": " 091794"}, "TVA": {"90": "Y"})", "091994", "123193"},
      {"april", "P10", R"("TVC": {"2": "123193"})", "041594", "123193"},
      // The 15th of May 1994 is a Sunday.
      {"sunday", "P10", R"("TVC": {"2": "011394"})", "051694", "011394"},
      {"extension_1065", "P10", R"("TVC": {"2": "123193"}, "TVA": {"2": "Y"})", "071594", "123193"},
      // December 31 of TAXYEAR (94); April 15, 1995 is a Saturday.
      {"blank_1065", "P10", R"("TVC": {"2": " "})", "041795", "123194"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's members are joined on after a comma, so they must hold at least one JSON member.
    // The amounts all differ, which lets each PRTNUMS element be traced to its source.
    run_ok(c.program, state_json(R"(, "AMOUNTS": {"12": "7", "13": "1", "16": "2", "17": "3",
        "20": "4", "21": "5", "22": "6", "23": "8", "24": "9"}, "TVD": {"33": "12.5"}, )" +
                                 c.members));
    EXPECT_EQ(saved("PRTNUMS", "15"), serial(c.due));
    EXPECT_EQ(saved("PRTNUMS", "16"), serial(c.year_end));
    if (c.program == "S15") {
      EXPECT_EQ(saved("AMOUNTS", "4390"), "21");
      // For example, element 5 holds 9 from AMOUNTS(24), element 6 holds 12.5 from TVD(33), and
      // elements 2 and 3 both hold AMOUNTS(13). Elements 1 and 8 are not filled.
      const std::vector<std::pair<std::string, std::string>> elements = {
          {"2", "1"},  {"3", "1"},  {"4", "2"},  {"5", "9"},  {"6", "12.5"}, {"7", "6"},
          {"12", "5"}, {"13", "3"}, {"14", "8"}, {"21", "4"}, {"1", "-"},    {"8", "-"}};
      for (const auto& [element, value] : elements)
        EXPECT_EQ(saved("PRTNUMS", element), value) << element;
    } else {
      EXPECT_EQ(saved("AMOUNTS", "4390"), "20");
      // Elements 2 and 3 both take AMOUNTS(12) here, where S15 uses AMOUNTS(13).
      EXPECT_EQ(saved("PRTNUMS", "2"), "7");
      EXPECT_EQ(saved("PRTNUMS", "3"), "7");
      EXPECT_EQ(saved("PRTNUMS", "4"), "-");
    }
  }
}

}  // namespace
}  // namespace ts::testing
