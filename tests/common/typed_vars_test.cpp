#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "common/state_json.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/state_file.h"
#include "tests/support/taxsuite_run.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// A drive C: of its own with one file-table slot whose layout and data files the test writes.
class TypedVarsTest : public testing::FreshFolderTest {
 protected:
  TypedVarsTest() : FreshFolderTest("tvstore_") {}

  void SetUp() override {
    FreshFolderTest::SetUp();
    ASSERT_TRUE(dos().set_drive_option("C=" + dir_.string()));
    StateBlock& s = state();
    s.FILECOUNT = 1;
    s.FILESLOT = 1;
    s.FILETAB(1).FTLAYOUT = "T.LAY";
    s.FILETAB(1).FTDATA = "T.DAT";
  }
  void write(const std::string& name, const std::string& bytes) {
    testing_files::write_file(dir_ / name, bytes);
  }
  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }

  static int error_of(const std::function<void()>& op) {
    try {
      op();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  }

  // Record length 30: a 15-character amount, a 4-byte filler and a 1-character flag.
  static constexpr const char* kLayout = "30,3\r\nD,12\r\nX,4\r\nA,7\r\n";
  static std::string record(const std::string& amount, const std::string& filler, char flag) {
    std::string r = amount;
    r.resize(15, ' ');
    r += filler;
    r += flag;
    r.resize(30, '.');
    return r;
  }
};

TEST_F(TypedVarsTest, BindsALayoutWithAFillerAndUnpacksRecords) {
  write("T.LAY", kLayout);
  write("T.DAT", record("1250", "zzzz", 'Y') + record("-40", "qqqq", 'N'));
  state().TVA(8) = "K";

  LOADLAYOUT();
  const FILEREC& slot = state().FILETAB(1);
  EXPECT_EQ(slot.FTRECLEN, 30);
  EXPECT_EQ(slot.FTFIELDS, 3);
  EXPECT_EQ(state().TVFIELDS(1), std::string(15, ' '));
  EXPECT_EQ(state().TVFIELDS(2), std::string(4, ' '));
  EXPECT_EQ(state().TVFIELDS(3), " ");
  EXPECT_EQ(state().TVMAP(2).TMTYPE.str(), "X");
  EXPECT_EQ(state().TVMAP(2).TMINDEX, 4);

  OPENTVDATA();
  EXPECT_EQ(slot.FTOPEN, -1);
  EXPECT_EQ(slot.FTFIELDED, -1);
  const auto& bindings = dos().fields(slot.FTCHAN);
  ASSERT_EQ(bindings.size(), 3u);
  EXPECT_EQ(bindings[0].offset, 0u);
  EXPECT_EQ(bindings[1].offset, 15u);
  EXPECT_EQ(bindings[2].offset, 19u);
  EXPECT_EQ(bindings[2].width, 1u);
  EXPECT_EQ(dos().lof(slot.FTCHAN) / slot.FTRECLEN, 2);

  dos().get(slot.FTCHAN, 2);
  UNPACKTV();
  EXPECT_EQ(state().TVD(12).str(), "-40            ");
  EXPECT_EQ(state().TVA(7).str(), "N");
  EXPECT_EQ(state().TVA(8).str(), "K");  // untouched: no field names it
  dos().get(slot.FTCHAN, 1);
  UNPACKTV();
  EXPECT_EQ(GETVAR("D", 12), "1250           ");
  EXPECT_EQ(GETVAR("A", 7), "Y");
}

// A layout of the most fields a record can hold is bound and unpacked at once, not in minutes.
TEST_F(TypedVarsTest, AWideLayoutIsUnpackedInLinearTime) {
  constexpr int kFields = 32766;
  std::string layout = std::to_string(kFields) + "," + std::to_string(kFields) + "\r\n";
  for (int i = 1; i <= kFields; ++i) layout += i == kFields ? "A,9\r\n" : "A,7\r\n";
  write("T.LAY", layout);
  write("T.DAT", std::string(kFields - 1, 'Y') + "Z");
  LOADLAYOUT();
  OPENTVDATA();
  dos().get(state().FILETAB(1).FTCHAN, 1);
  UNPACKTV();
  EXPECT_EQ(state().TVA(7).str(), "Y");
  EXPECT_EQ(state().TVA(9).str(), "Z");
}

TEST_F(TypedVarsTest, SlotStatesOpenOnceAndRebindAfterANewLayout) {
  write("T.LAY", kLayout);
  write("T.DAT", record("1", "", 'Y'));
  FILEREC& slot = state().FILETAB(1);
  LOADLAYOUT();
  OPENTVDATA();
  const std::int16_t chan = slot.FTCHAN;
  OPENTVDATA();
  EXPECT_EQ(slot.FTCHAN, chan);
  EXPECT_EQ(dos().files().all().size(), 1u);

  // A new layout for the open file: open but unbound, then bound again to the new widths.
  write("T.LAY", "30,2\r\nE,3\r\nB,1\r\n");
  LOADLAYOUT();
  EXPECT_EQ(slot.FTOPEN, -1);
  EXPECT_EQ(slot.FTFIELDED, 0);
  OPENTVDATA();
  EXPECT_EQ(slot.FTCHAN, chan);
  EXPECT_EQ(slot.FTFIELDED, -1);
  const auto& bindings = dos().fields(chan);
  const auto second = std::find_if(bindings.begin(), bindings.end(),
                                   [](const FieldBinding& b) { return b.key == tv_field_key(2); });
  ASSERT_NE(second, bindings.end());
  EXPECT_EQ(second->offset, 21u);
  EXPECT_EQ(second->width, 5u);

  CLOSETVDATA(1);
  EXPECT_EQ(slot.FTOPEN, 0);
  EXPECT_EQ(slot.FTFIELDED, 0);
  EXPECT_FALSE(dos().is_open(chan));
}

// Program A opens and binds a slot and starts B, which reads through the slot as A left it,
// within one process and across a save and restore of the block and the open files.
TEST_F(TypedVarsTest, AnOpenAndBoundSlotSurvivesAProgramStart) {
  write("T.LAY", kLayout);
  write("T.DAT", record("12", "abcd", 'Y') + record("34", "efgh", 'N'));
  std::vector<std::string> seen;
  ProgramRegistry registry;
  registry.add("A", [] {
    state().FILESLOT = 1;
    LOADLAYOUT();
    OPENTVDATA();
    start_program("B.EXE");
  });
  registry.add("B", [&] {
    const FILEREC& slot = state().FILETAB(1);
    seen.push_back(std::to_string(slot.FTOPEN) + "," + std::to_string(slot.FTFIELDED));
    const std::int16_t chan = slot.FTCHAN;
    OPENTVDATA();  // open and bound already: nothing to do
    EXPECT_EQ(slot.FTCHAN, chan);
    dos().get(slot.FTCHAN, 2);
    UNPACKTV();
    seen.push_back(GETVAR("D", 12) + GETVAR("A", 7));
  });
  reset_runner();
  runner().set_registry(&registry);
  EXPECT_EQ(runner().run("A", nullptr).kind, RunOutcome::Kind::end);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "-1,-1");
  EXPECT_EQ(seen[1], "34             N");

  // The next invocation: the block comes back from the state file, the open files from what the
  // file layer kept of them.
  const fs::path state_file = dir_ / "STATE.json";
  StateBlockStore store;
  save_state_file(state_file, store, {});
  const DosState kept_files = dos().snapshot();
  reset_state();
  reset_dos();
  ASSERT_TRUE(dos().set_drive_option("C=" + dir_.string()));
  load_state_file(state_file, store, {});
  dos().restore(kept_files);
  state().TVD(12) = "";
  seen.clear();
  const RunOutcome second = runner().run("B", nullptr);
  EXPECT_EQ(second.kind, RunOutcome::Kind::end) << second.error << " " << second.message;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], "34             N");
  reset_runner();
}

TEST_F(TypedVarsTest, CloseDeletesAnEmptyDataFileAndKeepsOneWithRecords) {
  write("T.LAY", kLayout);
  LOADLAYOUT();
  OPENTVDATA();  // no data file: created empty
  EXPECT_TRUE(exists("T.DAT"));
  CLOSETVDATA(1);
  EXPECT_FALSE(exists("T.DAT"));

  write("T.DAT", record("5", "", 'Y'));
  LOADLAYOUT();
  OPENTVDATA();
  CLOSETVDATA(1);
  EXPECT_TRUE(exists("T.DAT"));

  // A slot whose file does not exist: only the flags change.
  state().FILETAB(1).FTDATA = "NONE.DAT";
  state().FILETAB(1).FTOPEN = -1;
  state().FILETAB(1).FTFIELDED = -1;
  state().FILETAB(1).FTCHAN = 9;
  CLOSETVDATA(1);
  EXPECT_EQ(state().FILETAB(1).FTOPEN, 0);
  EXPECT_EQ(state().FILETAB(1).FTFIELDED, 0);
}

TEST_F(TypedVarsTest, CloseLeavesAFileNumberThatTheSlotNoLongerOwns) {
  write("OTHER.TXT", "x");
  state().FILETAB(1).FTCHAN = 1;  // stale: the slot is closed
  dos().open("OTHER.TXT", FileMode::input, 1);
  CLOSEALLTV();
  EXPECT_TRUE(dos().is_open(1));
}

TEST_F(TypedVarsTest, CloseAllClosesEverySlotInUse) {
  write("T.LAY", kLayout);
  write("U.LAY", kLayout);
  write("U.DAT", record("7", "", 'Y'));
  state().FILECOUNT = 2;
  state().FILETAB(2).FTLAYOUT = "U.LAY";
  state().FILETAB(2).FTDATA = "U.DAT";
  for (std::int16_t slot = 1; slot <= 2; ++slot) {
    state().FILESLOT = slot;
    LOADLAYOUT();
    OPENTVDATA();
  }
  EXPECT_EQ(dos().files().all().size(), 2u);
  CLOSEALLTV();
  EXPECT_TRUE(dos().files().all().empty());
  EXPECT_FALSE(exists("T.DAT"));
  EXPECT_TRUE(exists("U.DAT"));

  state().FILECOUNT = 0;
  CLOSEALLTV();  // nothing in use: nothing to do
}

TEST_F(TypedVarsTest, BadLayoutsGiveTheirNumberedErrors) {
  struct Case {
    const char* layout;  // nullptr: no layout file
    int load_error;
    int open_error;
    int unpack_error;
  };
  const Case cases[] = {
      {nullptr, 53, 0, 0},
      {"10,2\r\nD,1\r\n", 62, 0, 0},           // fewer fields than announced
      {"10,-1\r\n", 9, 0, 0},                  // negative field count
      {"10,1\r\nX,-3\r\n", 5, 0, 0},           // negative filler width
      {"20,2\r\nD,1\r\nC,1\r\n", 0, 50, 0},    // 15 + 7 bytes in a 20-byte record
      {"0,1\r\nA,1\r\n", 0, 59, 0},            // no record length
      {"30,1\r\nD,99999\r\n", 6, 0, 0},        // index beyond the integer range
      {"30,2\r\nA,1\r\nD,4200\r\n", 0, 0, 9},  // index beyond TVD
      {"80,1\r\nH,-1\r\n", 0, 0, 9},           // negative index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout ? c.layout : "(missing)");
    reset_dos();
    ASSERT_TRUE(dos().set_drive_option("C=" + dir_.string()));
    state().FILETAB(1) = FILEREC{};
    state().FILETAB(1).FTLAYOUT = "T.LAY";
    state().FILETAB(1).FTDATA = "T.DAT";
    fs::remove(dir_ / "T.LAY");
    if (c.layout) write("T.LAY", c.layout);
    write("T.DAT", std::string(80, '1'));
    EXPECT_EQ(error_of(LOADLAYOUT), c.load_error);
    if (c.load_error != 0) {
      EXPECT_TRUE(dos().files().all().empty());  // the layout file is closed again
      continue;
    }
    EXPECT_EQ(error_of(OPENTVDATA), c.open_error);
    if (c.open_error != 0) continue;
    dos().get(state().FILETAB(1).FTCHAN, 1);
    EXPECT_EQ(error_of(UNPACKTV), c.unpack_error);
  }
}

TEST_F(TypedVarsTest, GetvarAndSetvarByTypeLetter) {
  SETVAR("D", 3, "123");
  EXPECT_EQ(GETVAR("D", 3), "123            ");
  SETVAR("D", 3, "12345678901234567890");
  EXPECT_EQ(GETVAR("D", 3), "123456789012345");
  EXPECT_EQ(GETVAR("DX", 3), "123456789012345");  // only the first character counts
  EXPECT_EQ(GETVAR("X", 3), "ERROR");
  EXPECT_EQ(GETVAR("d", 3), "ERROR");
  EXPECT_EQ(GETVAR("", 3), "ERROR");

  SETVAR("DX", 3, "9");  // two characters: nothing
  SETVAR("d", 3, "9");   // lower case: nothing
  SETVAR("", 3, "9");
  EXPECT_EQ(GETVAR("D", 3), "123456789012345");

  const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  const std::size_t widths[] = {1, 5, 7, 15, 21, 25, 32, 73};
  for (int k = 0; k < 8; ++k) {
    SETVAR(letters[k], 1, "Z");
    EXPECT_EQ(GETVAR(letters[k], 1), std::string("Z").append(widths[k] - 1, ' ')) << letters[k];
  }
  EXPECT_EQ(error_of([] { GETVAR("A", -1); }), 9);
  EXPECT_EQ(error_of([] { SETVAR("H", 30000, "x"); }), 9);
}

}  // namespace
}  // namespace ts
