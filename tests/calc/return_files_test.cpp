// The return data file, the recalculation stamp and the second amount file, byte for byte, and
// saves that fail part way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calc/dispatcher/dispatcher.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/dos_fixture.h"
#include "platform/staged_save.h"

namespace ts {
namespace {

using ts::testing::error_of;

// Fills the shared state block with a small calculated return, saves it and compares the bytes
// that reach the host folder. The expected text is put together from the same values:
// expected_head() gives everything up to the amounts, and each test appends the amount section it
// expects. CALCSTATE decides how much a save writes, so tests change it before calling SAVEDATA.
// Other tests inject disk errors, overlap two staged saves, or call the stamp writer and the
// delete routines alone. The state block outlives a test, so the fixture resets it before and
// after.
std::string line(std::string_view text = {}) {
  return std::string(text) + "\r\n";
}
// A slot is cut or padded to 37 characters, so with its line end it takes 39 bytes. The long
// company name is cut after "SOUT", its two leading blanks included.
std::string header(std::string_view text = {}) {
  std::string padded(text.substr(0, 37));
  padded.resize(37, ' ');
  return line(padded);
}
std::string blank_lines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line();
  return out;
}

class ReturnFilesTest : public ts::testing::DosTest {
 protected:
  void SetUp() override {
    reset_all();
    DosTest::SetUp();
    StateBlock& s = state();
    s.CLIENTBASE = "C:\\DATA\\SM00001S";
    s.DIAGFILE = "C:\\DATA\\SM00001S.DGN";
    s.RETTYPE = "S";
    s.RETHDR = "ACME SUPPLY";
    s.TVH(1) = "  ACME SUPPLY CORPORATION OF THE SOUTHWEST REGION";
    s.TVH(3) = "100 MAIN ST";
    s.TVD(1) = "5";
    s.TVD(2) = "12-3456789";
    s.TVF(1) = "ANYTOWN TX 75001";
    s.TVB(1) = "0194";
    s.TVB(4) = "1";
    s.TVE(48) = "SOLE OFFICER";
    s.TVA(3) = "Y";
    // The redim sizes are what the data file gives as counts, " 2 " here and " 3 " for the
    // screens. FORMSLTAB(2) and SCRTAB(2) stay unset and must come out as a single blank.
    s.FORMSLTAB.redim(2);
    s.FORMSLTAB(1).FSMARK = "\xFB";
    s.SCRTAB.redim(3);
    s.SCRTAB(1).SRFLAG = "Y";
    s.SCRTAB(3).SRFLAG = "N";
    // Raw amounts count ten-thousandths: 12345000 is 1234.5.
    s.AMOUNTS(1) = Amount::from_raw(12345000);  // 1234.5
    s.AMOUNTS(2) = Amount::from_raw(-2500);     // -.25
    // AMOUNTS(3) is left at zero between used cells. The amount count must still be 4, the last
    // nonzero index, with a " 0 " written in the gap.
    s.AMOUNTS(4) = Amount(100);
    s.AMOUNTS2.redim(3);
    s.AMOUNTS2(2) = Amount(7);
    s.AMOUNTS2(3) = Amount::from_raw(-15000);
    s.CLCFLAG = 1;
    s.SETUP(80) = "STAMP-94-01";
    // Together these mark a return that is calculated but not yet saved; a full save must bring
    // both to 0.
    s.CALCSTATE = 1;
    s.DATACHG = -1;
    // A diagnostics report from before the save. A successful save deletes it, while a failed one
    // must leave it.
    write_host("c/DATA/SM00001S.DGN", "report");
  }
  void TearDown() override {
    DosTest::TearDown();
    reset_all();
  }

  // RETDATA of the fixture up to its amount section.
  static std::string expected_head() {
    // For type S the same typed name fills slots 2 and 3; slot 1 comes from RETHDR.
    const std::string name_line = header("  ACME SUPPLY CORPORATION OF THE SOUTHWEST REGION");
    // Twenty header slots come first. They keep a value's leading blanks, whereas the typed values
    // further down are trimmed.
    return header("ACME SUPPLY") + name_line + name_line + header("12-3456789") + header() +
           header() + header() + header() + header("100 MAIN ST") + header("ANYTOWN TX 75001") +
           header("0194") + header("5") + header() + header("1") + header("SOLE OFFICER") +
           header() + header() + header() + header() + header() +
           // form-list flags, each followed by an empty line; screen flags
           line(" 2 ") + line("\xFB") + line() + line(" ") + line() + line(" 3 ") + line("Y") +
           line(" ") + line("N") +
           // TVLAST(1..8)
           line(" 3 ") + line(" 4 ") + line(" 1 ") + line(" 2 ") + line(" 48 ") + line(" 1 ") +
           line(" 1 ") + line(" 3 ") +
           // the typed values, trimmed
           line() + line() + line("Y") + line("0194") + line() + line() + line("1") + line() +
           line("5") + line("12-3456789") + blank_lines(47) + line("SOLE OFFICER") +
           line("ANYTOWN TX 75001") + line() +
           line("ACME SUPPLY CORPORATION OF THE SOUTHWEST REGION") + line() + line("100 MAIN ST");
  }
};

TEST_F(ReturnFilesTest, CalculatedReturnWritesAllThreeFilesByteForByte) {
  SAVEDATA();
  // The count 4 is followed by the marker line and four amounts. A positive number has a blank
  // where the sign would be, each number ends in a blank, and a fraction has no zero before its
  // point.
  EXPECT_EQ(read_host("c/DATA/SM00001S"), expected_head() + line(" 4 ") +
                                              line("STARTINGNUMBERSHERE") + line(" 1234.5 ") +
                                              line("-.25 ") + line(" 0 ") + line(" 100 "));
  EXPECT_EQ(read_host("c/DATA/SM00001S.CLC"), "1,\"STAMP-94-01                     \"\r\n");
  // All three elements are written here, the zero first one included, with no count in front.
  EXPECT_EQ(read_host("c/DATA/SM00001S.SPS"), line(" 0 ") + line(" 7 ") + line("-1.5 "));

  const StateBlock& s = state();
  EXPECT_EQ(s.CALCSTATE, 0);
  EXPECT_EQ(s.DATACHG, 0);
  EXPECT_EQ(s.TVLAST(5), 48);
  EXPECT_FALSE(s.RETHEAD.allocated());
  EXPECT_FALSE(host_exists("c/DATA/SM00001S.DGN"));
  // A save goes through one temporary name per target; after success none may remain.
  for (const char* temp : {"c/DATA/SM00001S.$$$", "c/DATA/SM00001S.$CL", "c/DATA/SM00001S.$SP"})
    EXPECT_FALSE(host_exists(temp)) << temp;
}

TEST_F(ReturnFilesTest, RequestedCalculationWritesNoAmountsNoStampAndNoSecondSet) {
  // With -1 the calculation is still to come, so the amounts in memory are not written: the file
  // ends with a count of 0. Both state fields keep their values, yet the old diagnostics report is
  // deleted.
  state().CALCSTATE = -1;
  SAVEDATA();
  EXPECT_EQ(read_host("c/DATA/SM00001S"), expected_head() + line(" 0 "));
  EXPECT_FALSE(host_exists("c/DATA/SM00001S.CLC"));
  EXPECT_FALSE(host_exists("c/DATA/SM00001S.SPS"));
  EXPECT_EQ(state().CALCSTATE, -1);
  EXPECT_EQ(state().DATACHG, -1);
  EXPECT_FALSE(host_exists("c/DATA/SM00001S.DGN"));
}

TEST_F(ReturnFilesTest, AllZeroAmountsGiveACountOfZeroAndNoMarker) {
  StateBlock& s = state();
  // These are the only nonzero cells, so the search for the last used amount finds none. The
  // marker line goes with the amounts, but the stamp depends on CALCSTATE and is still written.
  for (int i : {1, 2, 4}) s.AMOUNTS(i) = Amount();
  SAVEDATA();
  EXPECT_EQ(read_host("c/DATA/SM00001S"), expected_head() + line(" 0 "));
  EXPECT_TRUE(host_exists("c/DATA/SM00001S.CLC"));
}

TEST_F(ReturnFilesTest, HeaderSlotsFollowTheReturnType) {
  struct Case {
    const char* type;
    int slot;
    const char* expected;
  };
  StateBlock& s = state();
  // Each source cell gets its own text, so a slot filled from the wrong cell shows up in the
  // comparison.
  s.TVD(4) = "D4";
  s.TVD(5) = "D5";
  s.TVD(8) = "D8";
  s.TVA(1) = "1";
  s.TVA(2) = "2";
  s.TVA(9) = "9";
  s.TVA(13) = "T";
  s.TVH(2) = "H2";
  s.TVH(4) = "H4";
  s.TVE(1) = "E1";
  s.TVE(12) = "E12";
  s.TVE(23) = "E23";
  s.TVE(58) = "E58";
  s.TVE(82) = "E82";
  s.TVG(1) = "G1";
  s.TVB(2) = "B2";
  s.TVB(3) = "B3";
  const Case cases[] = {
      {"I", 2, "5"},    {"I", 3, "1"},      {"I", 5, "D4"},   {"I", 8, "T"},    {"I", 9, "  ACME"},
      {"I", 10, "G1"},  {"I", 12, "D8"},    {"I", 13, "9"},   {"I", 14, "B3"},  {"I", 15, "E58"},
      {"F", 3, "H2"},   {"F", 9, "H4"},     {"F", 10, "E1"},  {"F", 14, "B2"},  {"F", 15, "E82"},
      {"F", 5, ""},     {"N", 3, "H2"},     {"N", 9, "100"},  {"N", 14, "B2"},  {"N", 15, ""},
      {"B", 14, "B3"},  {"C", 3, "  ACME"}, {"C", 14, "B2"},  {"C", 15, "E12"}, {"P", 14, "B3"},
      {"P", 15, "E23"}, {"P", 13, ""},      {"SS", 14, "B3"},
  };
  for (const Case& c : cases) {
    s.RETTYPE = c.type;
    s.CALCSTATE = -1;
    SAVEDATA();
    const std::string data = read_host("c/DATA/SM00001S");
    // Slots count from 1 and are 39 bytes apart: slot 3 starts at byte 78. The 37 characters taken
    // leave out the line end.
    const std::string got = data.substr(static_cast<std::size_t>(c.slot - 1) * 39, 37);
    // Only the start is compared, so "100" is enough for "100 MAIN ST".
    EXPECT_EQ(got.substr(0, std::string_view(c.expected).size()), c.expected)
        << c.type << " slot " << c.slot;
    // An empty expectation would match any slot as a prefix, so the whole slot has to be checked
    // for blanks.
    if (std::string_view(c.expected).empty()) {
      EXPECT_EQ(got, std::string(37, ' ')) << c.type << " slot " << c.slot;
    }
  }
}

TEST_F(ReturnFilesTest, LastUsedScansDownAndCountsAnAllBlankArrayAsOne) {
  StateBlock& s = state();
  EXPECT_EQ(LASTUSED(1), 3);
  EXPECT_EQ(LASTUSED(3), 1);  // TVC all blank
  s.TVC(500) = "X";
  EXPECT_EQ(LASTUSED(3), 500);
  s.TVG(7) = " LEADING";  // a blank first character does not count
  EXPECT_EQ(LASTUSED(7), 1);
  // There are eight typed arrays, so index 9 must raise error 5 and not read past them.
  EXPECT_EQ(error_of([] { LASTUSED(9); }), 5);
}

// A disk that fills up or a folder that refuses writing, at each file of the save: the error
// reaches the caller, the files of the last save stay whole, no temporary file is left behind
// and the return is still marked unsaved.
TEST_F(ReturnFilesTest, FailedSaveLeavesThePreviousFilesWhole) {
  write_host("c/DATA/SM00001S", "OLD DATA\r\n");
  write_host("c/DATA/SM00001S.CLC", "1,\"OLD\"\r\n");
  write_host("c/DATA/SM00001S.SPS", " 1 \r\n");
  struct Case {
    const char* target;
    int error;
  };
  // "*" hits whichever file is written first; the others fail one particular temporary file, so
  // the save breaks off at different stages.
  for (const Case c : {Case{"*", 61}, Case{"SM00001S.$$$", 70}, Case{"SM00001S.$SP", 61},
                       Case{"SM00001S.$CL", 61}, Case{"SM00001S.$CL", 70}}) {
    // Faults of the previous round must not carry over into this one.
    dos().faults().clear();
    dos().faults().add(c.target, 1, c.error);
    EXPECT_EQ(error_of([] { SAVEDATA(); }), c.error) << c.target;
    EXPECT_EQ(read_host("c/DATA/SM00001S"), "OLD DATA\r\n") << c.target;
    EXPECT_EQ(read_host("c/DATA/SM00001S.CLC"), "1,\"OLD\"\r\n") << c.target;
    EXPECT_EQ(read_host("c/DATA/SM00001S.SPS"), " 1 \r\n") << c.target;
    for (const char* temp : {"c/DATA/SM00001S.$$$", "c/DATA/SM00001S.$CL", "c/DATA/SM00001S.$SP"})
      EXPECT_FALSE(host_exists(temp)) << c.target << " " << temp;
    // State changes only once the files are in place; otherwise a failed save would pass for a
    // finished one and the changes could be lost.
    EXPECT_EQ(state().CALCSTATE, 1);
    EXPECT_EQ(state().DATACHG, -1);
    EXPECT_TRUE(host_exists("c/DATA/SM00001S.DGN"));
  }
  // The same state block saves normally once the faults are gone, which shows that the failures
  // spoiled nothing in memory.
  dos().faults().clear();
  SAVEDATA();
  EXPECT_EQ(read_host("c/DATA/SM00001S.CLC"), "1,\"STAMP-94-01                     \"\r\n");
  EXPECT_EQ(dos().files().all().size(), 0u);
}

// Two saves of one file under way at once (two runs on one client) each keep their own
// temporary file: each puts its own bytes in place, and nothing is left behind.
TEST_F(ReturnFilesTest, OverlappingSavesKeepTheirOwnTemporaryFiles) {
  std::filesystem::create_directories(host("c/SAVE"));
  {
    StagedFiles first;
    StagedFiles second;
    first.stage("C:\\SAVE\\X.CLC", "one");
    second.stage("C:\\SAVE\\X.CLC", "two");
    first.commit();
    // The second text is staged already but must not show before its own commit; after that the
    // later commit wins.
    EXPECT_EQ(read_host("c/SAVE/X.CLC"), "one");
    second.commit();
    EXPECT_EQ(read_host("c/SAVE/X.CLC"), "two");
    // Never committed: leaving the block destroys it, and its temporary file has to go with it
    // while "two" stays in place.
    StagedFiles abandoned;
    abandoned.stage("C:\\SAVE\\X.CLC", "three");
  }
  EXPECT_EQ(read_host("c/SAVE/X.CLC"), "two");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(host("c/SAVE")))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"X.CLC"});
}

TEST_F(ReturnFilesTest, SaveClcWritesTheStampAlone) {
  state().CLCFLAG = -1;
  state().SETUP(80) = std::string(32, 'S');
  SAVECLC();
  EXPECT_EQ(read_host("c/DATA/SM00001S.CLC"), "-1,\"" + std::string(32, 'S') + "\"\r\n");
  EXPECT_FALSE(host_exists("c/DATA/SM00001S"));
}

TEST_F(ReturnFilesTest, WorkFileDeletionIsQuiet) {
  StateBlock& s = state();
  write_host("c/DATA/T2.TMP", "x");
  write_host("c/DATA/T3.TMP", "x");
  write_host("c/DATA/SM00001S.bl2", "x");
  s.TMPFILE1 = "C:\\DATA\\MISSING.TMP";
  s.TMPFILE2 = "C:\\DATA\\T2.TMP";
  s.TMPFILE3 = "C:\\DATA\\T3.TMP";
  // The routine numbers do not match the field numbers: KILLTMP1 removes the file of TMPFILE2 and
  // KILLTMP2 that of TMPFILE3.
  KILLTMP1();
  EXPECT_FALSE(host_exists("c/DATA/T2.TMP"));
  EXPECT_TRUE(host_exists("c/DATA/T3.TMP"));
  KILLTMP2();
  EXPECT_FALSE(host_exists("c/DATA/T3.TMP"));
  KILLTMP3();  // TMPFILE1 is missing; the .bl2 file goes all the same
  EXPECT_FALSE(host_exists("c/DATA/SM00001S.bl2"));
  s.DIAGFILE = "";
  EXPECT_NO_THROW(KILLDIAGRP());
  EXPECT_NO_THROW(KILLTMP1());  // already gone
}

}  // namespace
}  // namespace ts
