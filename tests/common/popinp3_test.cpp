/*
 * Checks how POPINP3 fills LISTTAB from the client's list table file, testing each list number
 * against the records of the overflow file. A positive number without a record becomes 0, keeps
 * its amounts and raises a message box that names its line. Both files must exist, or the table
 * stays empty and no box appears.
 */
#include "common/popinp3.h"

#include "tests/common/list_fixture.h"

namespace ts::testing {
namespace {

using Popinp3Test = ListTest;

TEST_F(Popinp3Test, AcceptsRecordsOfTheFileAndRejectsTheOthersWithTheirTotals) {
  write_ovf("OVF", {entry(1, 0, 0, "a", "1"), entry(2, 0, 0, "b", "2"), entry(3, 0, 0, "c", "3")});
  write_host(client("OVF"), read_host(client("OVF")) + "partial");  // not a whole record
  // Four is beyond the three whole records and is rejected. Zero and negative numbers pass without
  // a box, and 2.6 is rounded to 3.
  write_host(client("LST"),
             " 3,  100,  5\r\n 4,  250.5, -7\r\n 0,  0,  0\r\n-2,  1,  0\r\n 2.6, -.25,  0\r\n"
             " , , \r\n 1,  9,  0\r\n");
  state().LISTTAB(8).LEFIRST = 9;  // cleared by the reload
  POPINP3();
  const auto& t = state().LISTTAB;
  EXPECT_EQ(t.lbound(), 0);
  EXPECT_EQ(t.ubound(), 150);
  EXPECT_EQ(t(1), (LISTENTRY{3, Amount(100), Amount(5)}));
  // Raw amounts count ten-thousandths: 250.5 is 2505000.
  EXPECT_EQ(t(2), (LISTENTRY{0, Amount::from_raw(2505000), Amount(-7)}));
  EXPECT_EQ(t(3), LISTENTRY{});
  EXPECT_EQ(t(4), (LISTENTRY{-2, Amount(1), Amount()}));
  EXPECT_EQ(t(5), (LISTENTRY{3, Amount::from_raw(-2500), Amount()}));
  EXPECT_EQ(t(6), LISTENTRY{});  // a rejected line of the writer
  EXPECT_EQ(t(7), (LISTENTRY{1, Amount(9), Amount()}));
  EXPECT_EQ(t(8), LISTENTRY{});
  EXPECT_EQ(boxes, std::vector<BoxTexts>{reference_box(2)});
  EXPECT_FALSE(dos().is_open(1));
}

TEST_F(Popinp3Test, MissingFilesLeaveTheTableEmptyWithoutAMessage) {
  write_host(client("LST"), " 5,  10,  0\r\n");
  POPINP3();  // no overflow file
  EXPECT_EQ(state().LISTTAB(1), LISTENTRY{});
  // The overflow file now exists, so the list table file is the one thing missing.
  write_ovf("OVF", {});
  std::filesystem::remove(host(client("LST")));
  POPINP3();  // no list table file
  EXPECT_EQ(state().LISTTAB(1), LISTENTRY{});
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Popinp3Test, EmptyOverflowFileRejectsEveryList) {
  write_ovf("OVF", {});
  write_host(client("LST"), " 1,  10,  0\r\n 0,  0,  0\r\n 2,  0,  0\r\n");
  POPINP3();
  EXPECT_EQ(boxes, (std::vector<BoxTexts>{reference_box(1), reference_box(3)}));
  EXPECT_EQ(state().LISTTAB(1), (LISTENTRY{0, Amount(10), Amount()}));
}

TEST_F(Popinp3Test, ReadsAtMost150ListsAndToleratesAShortLastLine) {
  write_ovf("OVF", {entry(1, 0, 0, "a", "1")});
  std::string text;
  // One line more than the table holds; the last must be left unread.
  for (int i = 1; i <= 151; ++i) text += " 1,  " + std::to_string(i) + ",  0\r\n";
  write_host(client("LST"), text);
  POPINP3();
  EXPECT_EQ(state().LISTTAB(150).LETOTAL, Amount(150));

  write_host(client("LST"), " 1,  10,  2\r\n 1,  5");
  POPINP3();
  // The missing third field reads as zero, and entry 3 of the earlier load is gone.
  EXPECT_EQ(state().LISTTAB(2), (LISTENTRY{1, Amount(5), Amount()}));
  EXPECT_EQ(state().LISTTAB(3), LISTENTRY{});
}

}  // namespace
}  // namespace ts::testing
