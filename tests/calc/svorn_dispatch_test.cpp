// The dispatcher SVORN run through `taxsuite run SVORN`: every row of its dispatch table, with
// and without a batch run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "common/state_json.h"
#include "platform/json.h"
#include "platform/screen.h"
#include "programs/program_table.h"
#include "tests/support/taxsuite_run.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

class SvornDispatchTest : public testing::TaxsuiteRunTest {
 protected:
  SvornDispatchTest() : TaxsuiteRunTest("svorn_dispatch_", "STATE.json") {}

  void SetUp() override {
    TaxsuiteRunTest::SetUp();
    register_programs(registry_);
  }

  // A return arriving up to date (CALCSTATE 0) with changed data, one open typed-variable slot.
  static StateBlock arriving(std::int16_t code, std::int16_t batch) {
    StateBlock s;
    s.RETTYPE = "S";
    s.CLIENTBASE = "C:\\SM00001S";
    s.NEXTACT = code;
    s.BATCHRUN = batch;
    s.DATACHG = -1;
    s.STATEPEND = 1;
    s.RETFLAGS(1) = -1;
    s.FILECOUNT = 1;
    s.FILETAB(1).FTOPEN = -1;
    return s;
  }

  // Runs SVORN on the block; the block afterwards is state().
  int run(const StateBlock& block) {
    return run_program("SVORN", json::write(state_to_json(block)), {"--keys", "{Esc}"});
  }
};

TEST_F(SvornDispatchTest, EveryRowStartsItsProgramWithItsCodeAndSavesWhereItSays) {
  struct Row {
    std::int16_t code;
    const char* program;
    std::int16_t code_after;
    bool saved;
    bool closes_typed_files;
  };
  const Row rows[] = {
      {20, "BATCH", 20, false, false},     {150, "ZAREL", 150, true, true},
      {999, "movTrel", 10, true, true},    {555, "BATCH", 110, true, false},
      {666, "BATCH", 666, true, false},    {170, "GASTEL", 170, true, false},
      {160, "GASMOR", 160, true, false},   {140, "SVETKA", 140, true, false},
      {8, "SVETKA", 8, true, false},       {138, "SVETKA", 138, true, false},
      {130, "LOMBAXT", 130, false, false}, {850, "INPUT", 850, false, false},
      {15, "INPUT", 10, false, false},     {10, "PELKANT", 10, false, false},
      {120, "PELKANT", 120, false, false}, {42, "PELKANT", 42, false, false},
  };
  for (const Row& row : rows) {
    for (const std::int16_t batch : {std::int16_t{0}, std::int16_t{1}}) {
      SCOPED_TRACE("code " + std::to_string(row.code) + " batch " + std::to_string(batch));
      fs::remove(dir_ / "SM00001S");
      ASSERT_EQ(run(arriving(row.code, batch)), 0);
      const bool batch_row = batch != 0 || row.code == 20;
      const std::string program = batch != 0 ? "BATCH" : row.program;
      // The diagnostics are a program of the system: without their rule files they stop on the
      // error screen, whose Esc leaves to "INPUT" with every file closed.
      const bool diagnostics = program == "SVETKA";
      EXPECT_EQ(out_.str(), diagnostics ? "start SVORN\nstart SVETKA\nnext INPUT\n"
                                        : "start SVORN\nnext " + program + "\n");

      const StateBlock& s = state();
      const bool saved = batch == 0 && row.saved;
      EXPECT_EQ(s.NEXTACT, batch != 0 ? row.code : row.code_after);
      EXPECT_EQ(fs::exists(dir_ / "SM00001S"), saved);
      EXPECT_EQ(s.DATACHG, saved ? 0 : -1);
      EXPECT_EQ(s.SVORNNUMS(1), batch_row ? Amount(1) : Amount());
      const bool closed = batch == 0 && (row.closes_typed_files || diagnostics);
      EXPECT_EQ(s.FILETAB(1).FTOPEN, closed ? 0 : -1);
      const bool state_row = batch == 0 && row.code == 150;
      EXPECT_EQ(s.STATEPEND, state_row ? 0 : 1);
      EXPECT_EQ(s.RETFLAGS(1), state_row ? 0 : -1);
      EXPECT_EQ(s.CALCBUSY, 0);
    }
  }
}

TEST_F(SvornDispatchTest, AnUnchangedCurrentReturnIsNotSaved) {
  StateBlock s = arriving(170, 0);
  s.DATACHG = 0;
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(out_.str(), "start SVORN\nnext GASTEL\n");
  EXPECT_FALSE(fs::exists(dir_ / "SM00001S"));
}

TEST_F(SvornDispatchTest, SummaryRequestEndsInPelkantAndRestoresTheCallersScreen) {
  // A summary of blank lines, left with the Esc of every run.
  std::ofstream(dir_ / "s00summ.scr") << "template\r\n0\r\n";
  std::ofstream(dir_ / "s00summ.dat") << "map\r\n0\r\n";
  StateBlock s = arriving(170, 0);
  s.SUMREQ = 1;
  s.OPTTAB1(4) = 5;
  s.OPTTAB1(5) = 9;
  s.OPTTAB1(20) = static_cast<std::int16_t>('A' + 0x1E * 256);           // row 1, column 1
  s.OPTTAB1(20 + 80 + 1) = static_cast<std::int16_t>('B' + 0x1E * 256);  // row 2, column 2
  ASSERT_EQ(run(s), 0);
  EXPECT_EQ(out_.str(), "start SVORN\nnext PELKANT\n");
  EXPECT_EQ(state().NEXTACT, 120);
  EXPECT_EQ(state().SUMREQ, 0);
  EXPECT_FALSE(fs::exists(dir_ / "SM00001S"));
  EXPECT_EQ(screen().cell(1, 1), (Cell{'A', 0x1E}));
  EXPECT_EQ(screen().cell(2, 2), (Cell{'B', 0x1E}));
  EXPECT_EQ(screen().cursor_row(), 5);
  EXPECT_EQ(screen().cursor_col(), 9);
  EXPECT_TRUE(screen().cursor_visible());

  // Back to the depreciation input the code stays and OPTTAB2 holds the screen; back to the
  // input program the code stays and no screen is put back.
  s.OPTTAB2(20) = static_cast<std::int16_t>('C' + 0x70 * 256);
  struct Back {
    std::int16_t code;
    const char* program;
    Cell corner;
  };
  for (const Back& back : {Back{130, "LOMBAXT", Cell{'C', 0x70}}, Back{850, "INPUT", Cell{}}}) {
    s.NEXTACT = back.code;
    ASSERT_EQ(run(s), 0);
    EXPECT_EQ(out_.str(), std::string("start SVORN\nnext ") + back.program + "\n");
    EXPECT_EQ(state().NEXTACT, back.code);
    EXPECT_EQ(state().SUMREQ, 0);
    EXPECT_EQ(screen().cell(1, 1), back.corner) << back.code;
  }
}

}  // namespace
}  // namespace ts
