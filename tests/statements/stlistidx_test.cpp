/*
 * Checks that STLISTIDX fills the list table from the L and V files named after STATECODE,
 * replacing what the table held. The fixture collects the boxes shown on the way.
 */
#include "statements/state_list_table/state_list_table.h"

#include "tests/common/list_fixture.h"

namespace ts::testing {
namespace {

using StateListTableTest = ListTest;

TEST_F(StateListTableTest, LoadsTheStateCopiesAsTheFederalFilesAreLoaded) {
  state().STATECODE = "NY";
  write_ovf("VNY", {entry(1, 0, 0, "a", "1"), entry(2, 0, 0, "b", "2")});
  write_host(client("LNY"), " 2,  10,  1\r\n 3,  4.5,  0\r\n 1, -6,  0\r\n");
  // The federal files are not read.
  write_ovf("OVF", {});
  write_host(client("LST"), " 9,  9,  9\r\n");
  state().LISTTAB(9).LEFIRST = 1;
  STLISTIDX();
  const auto& t = state().LISTTAB;
  EXPECT_EQ(t.ubound(), 150);
  EXPECT_EQ(t(1), (LISTENTRY{2, Amount(10), Amount(1)}));
  // Record 3 lies past the two records of VNY, so the entry loses its first record, keeps its 4.5
  // and causes the one box.
  EXPECT_EQ(t(2), (LISTENTRY{0, Amount::from_raw(45000), Amount()}));
  EXPECT_EQ(t(3), (LISTENTRY{1, Amount(-6), Amount()}));
  EXPECT_EQ(t(4), LISTENTRY{});
  EXPECT_EQ(t(9), LISTENTRY{});
  EXPECT_EQ(boxes, std::vector<BoxTexts>{reference_box(2)});
  EXPECT_FALSE(dos().is_open(1));
}

TEST_F(StateListTableTest, MissingStateOverflowFileLeavesTheTableEmpty) {
  state().STATECODE = "CA";
  write_host(client("LCA"), " 5,  10,  0\r\n");
  write_ovf("OVF", {entry(1, 0, 0, "a", "1")});
  STLISTIDX();
  EXPECT_EQ(state().LISTTAB(1), LISTENTRY{});
  // Without VCA the 5 in LCA is not even reported.
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace ts::testing
