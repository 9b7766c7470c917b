/*
 * Opens screen libraries as files on an emulated DOS drive and checks path lookup, the status of
 * failed opens, device faults and the start-up routine OPENSCRN. A generated library is written to
 * the host folder behind the drive, opened by its DOS name and shown, and the screen cells are
 * compared with the generator's data.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/open_screen_library.h"
#include "common/reset_all.h"
#include "common/screen_library.h"
#include "common/state_block.h"
#include "platform/dos_fixture.h"
#include "platform/screen.h"
#include "tests/support/slb_writer.h"

namespace ts {
namespace {

class ScreenLibraryFileTest : public testing::DosTest {
 protected:
  void SetUp() override {
    // The reset comes before the base class prepares the drive and, on the way out, after its
    // clean-up. It also resets the DOS service, so running it later would undo that preparation.
    reset_all();
    DosTest::SetUp();
    build_library();
  }
  void TearDown() override {
    DosTest::TearDown();
    reset_all();
  }
  void build_library() {
    spec = test::slb_pattern_screen("PRINT3", 5, 2);
    spec.row = 3;
    spec.col = 4;
    const std::vector<std::uint8_t> bytes = test::slb_build({spec}).bytes;
    library.assign(bytes.begin(), bytes.end());
  }

  test::SlbScreenSpec spec;
  std::string library;
};

TEST_F(ScreenLibraryFileTest, OpensByDosPathWithoutRegardToCase) {
  write_host("c/tax.slb", library);
  write_host("c/Screens/Other.Slb", library);
  // A bare name, a full path in lower case and a path through a folder, against host names in
  // mixed case.
  for (const char* name : {"TAX.SLB", "c:\\tax.slb", "C:\\SCREENS\\OTHER.SLB"}) {
    SCOPED_TRACE(name);
    reset_screen();
    ASSERT_EQ(SLBOPEN(name), SLB_OK);
    ASSERT_EQ(SLBSHOW(0, 0, "print3"), SLB_OK);
    EXPECT_EQ(screen().cell(3, 4), (Cell{spec.chars[0], spec.attrs[0]}));
    // The screen is 5 wide and starts at row 3, column 4, so this cell is one row down and four
    // columns right: index 1 * 5 + 4 = 9.
    EXPECT_EQ(screen().cell(4, 8), (Cell{spec.chars[9], spec.attrs[9]}));
  }
  EXPECT_EQ(dos().free_file(), 1) << "the library takes no file number of the run time";
  EXPECT_EQ(SLBCLOSE(), SLB_OK);
  EXPECT_EQ(SLBSHOW(0, 0, "print3"), SLB_NOT_OPEN);
}

TEST_F(ScreenLibraryFileTest, FailedOpensGiveTheirStatus) {
  // Writing a file below it makes dir.slb a folder, which then fails to open with code 5. A
  // missing folder or drive gives 3, while a missing file in an existing folder is just not open.
  write_host("c/dir.slb/x", "");
  write_host("outside.slb", library);  // beside the drive's folder, never reachable
  struct Case {
    const char* name;
    SlbStatus status;
  };
  for (const Case c :
       {Case{"MISSING.SLB", SLB_NOT_OPEN}, Case{"", SLB_NOT_OPEN},
        Case{"C:\\NODIR\\TAX.SLB", SLB_OS_ERROR + 3}, Case{"E:\\TAX.SLB", SLB_OS_ERROR + 3},
        Case{"DIR.SLB", SLB_OS_ERROR + 5}, Case{"LPT1", SLB_OS_ERROR + 5},
        Case{"..\\OUTSIDE.SLB", SLB_NOT_OPEN}, Case{"C:\\..\\..\\OUTSIDE.SLB", SLB_NOT_OPEN}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SLBOPEN(c.name), c.status);
    EXPECT_EQ(SLBSHOW(0, 0, "PRINT3"), SLB_NOT_OPEN);
  }
}

TEST_F(ScreenLibraryFileTest, DeviceFaultsAreReportedByTheirCode) {
  write_host("c/TAX.SLB", library);
  dos().faults().add("TAX.SLB", 1, 71);  // disk not ready
  EXPECT_EQ(SLBOPEN("TAX.SLB"), 71);
  ASSERT_EQ(SLBOPEN("TAX.SLB"), SLB_OK);
  // Added after the open, so it strikes the first read of SLBSHOW. Each fault here is used up by
  // one failure, and the same call then succeeds.
  dos().faults().add("TAX.SLB", 1, 57);
  EXPECT_EQ(SLBSHOW(0, 0, "PRINT3"), SLB_NOT_FOUND) << "a failed read of the index";
  EXPECT_EQ(SLBSHOW(0, 0, "PRINT3"), SLB_OK);
}

TEST_F(ScreenLibraryFileTest, OpenscrnTakesNameAndColoursFromTheStateBlock) {
  test::SlbScreenSpec mapped = test::slb_pattern_screen("MAPPED", 2, 1);
  // Both attributes are colour numbers, which are translated because the screen has a colour map.
  // The state's table must win over that map, and of 0x0171 just the low byte 71h counts.
  mapped.attrs = {3, 20};
  mapped.color_map = std::array<std::uint8_t, 20>{};
  const std::vector<std::uint8_t> bytes = test::slb_build({mapped}).bytes;
  write_host("c/TAX.SLB", std::string(bytes.begin(), bytes.end()));
  reset_state();
  state().SLBNAME = "TAX.SLB";
  state().COLORTAB(3) = 0x0171;
  state().COLORTAB(20) = 0x1E;
  OPENSCRN();
  ASSERT_EQ(SLBSHOW(0, 0, "mapped"), SLB_OK);
  EXPECT_EQ(screen().cell(1, 1).attr, 0x71);
  EXPECT_EQ(screen().cell(1, 2).attr, 0x1E);
  // A failed OPENSCRN reports nothing here, but the library opened before must be gone.
  state().SLBNAME = "NONE.SLB";
  OPENSCRN();
  EXPECT_EQ(SLBSHOW(0, 0, "mapped"), SLB_NOT_OPEN);
  reset_state();
}

}  // namespace
}  // namespace ts
