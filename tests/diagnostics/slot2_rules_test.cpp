// The slot-2 check kinds of the three rule procedures: each puts FILESLOT back, with slot 2's
// data file and without it, and leaves the typed values of the last record read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "diagnostics/program/program.h"
#include "platform/dos.h"
#include "platform/strings.h"
#include "tests/support/taxsuite_run.h"
#include "tests/support/test_files.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing_files::write_file;

struct Slot2Kind {
  const char* what;
  DiagRuleProcedure rules;
  std::int16_t kind;
};

const Slot2Kind kKinds[] = {
    {"CVETKA2 25", CVETKA2, 25}, {"SVETKA2 23", SVETKA2, 23}, {"SVETKA2 25", SVETKA2, 25},
    {"SVETKA2 55", SVETKA2, 55}, {"PVETKA2 25", PVETKA2, 25}, {"PVETKA2 31", PVETKA2, 31},
    {"PVETKA2 60", PVETKA2, 60},
};

class Slot2RulesTest : public testing::FreshFolderTest {
 protected:
  Slot2RulesTest() : FreshFolderTest("taxsuite_slot2_") {}

  void SetUp() override {
    FreshFolderTest::SetUp();
    ASSERT_TRUE(dos().set_drive_option("C=" + dir_.string()));
    StateBlock& s = state();
    s.FILECOUNT = 2;
    s.FILETAB(2).FTLAYOUT = "S2.LAY";
    s.FILETAB(2).FTDATA = "S2.DAT";
    // One field per record: TVD(30), which S1 of every rule below names.
    write_file(dir_ / "S2.LAY", "15,1\r\nD,30\r\n");
  }

  // Runs the kind with FILESLOT 7 as the walk would leave it; FILESLOT afterwards.
  static std::int16_t check(const Slot2Kind& k) {
    state().FILESLOT = 7;
    DFORMREC rule;
    rule.number = k.kind;
    rule.DiagCode = k.kind;
    rule.S[0] = {'D', 30};
    std::int16_t flag = 0;
    std::string schedule_d(68, ' '), form4797(105, ' ');
    k.rules(flag, rule, schedule_d, form4797);
    return state().FILESLOT;
  }
};

TEST_F(Slot2RulesTest, FileSlotIsPutBack) {
  for (const Slot2Kind& k : kKinds) {
    SCOPED_TRACE(k.what);
    write_file(dir_ / "S2.DAT",
               std::string("50") + std::string(13, ' ') + "1" + std::string(14, ' '));
    SETVAR("D", 30, "");
    EXPECT_EQ(check(k), 7);
    EXPECT_EQ(RTRIM(GETVAR("D", 30)), "1");  // the last record's field
    fs::remove(dir_ / "S2.DAT");
    EXPECT_EQ(check(k), 7);
  }
}

}  // namespace
}  // namespace ts
