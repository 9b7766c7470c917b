#include "calc/list_maintenance/list_maintenance.h"

#include "common/popinp3.h"
#include "tests/common/list_fixture.h"

namespace ts::testing {
namespace {

using ListMaintenanceTest = ListTest;

Amount amt(std::int64_t raw) {
  return Amount::from_raw(raw);
}

TEST_F(ListMaintenanceTest, FirstEntryCreatesARecordAndWritesTheTableWithItsTotal) {
  // Two records of list 5 already lie in the file.
  write_ovf("OVF", {entry(5, 2, 0, "x", "1"), entry(5, 0, 1, "y", "2")});
  state().LISTTAB(5).LEFIRST = 1;
  state().LISTTAB(9).LETOTAL2 = Amount(-3);

  LOADLIST(2, "State income taxes", Amount(0), -1);
  EXPECT_EQ(ovf_count("OVF"), 2);
  EXPECT_FALSE(host_exists(client("LST")));

  LOADLIST(2, "State income taxes", Amount(125), -1);
  ASSERT_EQ(ovf_count("OVF"), 3);
  EXPECT_EQ(ovf_record("OVF", 3).bytes(), entry(2, 0, 0, "State income taxes", "125").bytes());
  EXPECT_EQ(state().LISTTAB(2), (LISTENTRY{3, Amount(125), Amount()}));
  const auto lst = lines("LST");
  ASSERT_EQ(lst.size(), 150u);
  EXPECT_EQ(lst[0], " 0,  0,  0");
  EXPECT_EQ(lst[1], " 3,  125,  0");  // the fresh total
  EXPECT_EQ(lst[4], " 1,  0,  0");
  EXPECT_EQ(lst[8], " 0,  0, -3");
  EXPECT_TRUE(boxes.empty());
  EXPECT_FALSE(dos().is_open(1));
}

TEST_F(ListMaintenanceTest, ReplacesAddsBlanksAndReusesEntries) {
  write_ovf("OVF", {entry(3, 0, 0, "meals   ", "10")});
  state().LISTTAB(3).LEFIRST = 1;

  // Case and trailing blanks of the stored text do not matter.
  LOADLIST(3, "MEALS", amt(12345000), -1);
  EXPECT_EQ(ovf_record("OVF", 1).bytes(), entry(3, 0, 0, "meals", "1234.5").bytes());
  // A new description is appended and linked after the last entry.
  LOADLIST(3, "Travel", Amount(-20), -1);
  EXPECT_EQ(ovf_record("OVF", 1).bytes(), entry(3, 2, 0, "meals", "1234.5").bytes());
  EXPECT_EQ(ovf_record("OVF", 2).bytes(), entry(3, 0, 1, "Travel", "-20").bytes());
  EXPECT_EQ(state().LISTTAB(3).LETOTAL, amt(12145000));
  EXPECT_FALSE(host_exists(client("LST")));  // only a first entry writes the table

  // Zero with drop-zero blanks the entry; the record stays in the chain.
  LOADLIST(3, "meals", Amount(0), -1);
  EXPECT_EQ(ovf_record("OVF", 1).bytes(), entry(3, 2, 0, "", "").bytes());
  EXPECT_EQ(state().LISTTAB(3).LETOTAL, Amount(-20));
  // The blanked slot comes first in the chain: it takes the next entry, even one whose
  // description is stored further on.
  LOADLIST(3, "Travel", Amount(7), -1);
  EXPECT_EQ(ovf_record("OVF", 1).bytes(), entry(3, 2, 0, "Travel", "7").bytes());
  EXPECT_EQ(ovf_record("OVF", 2).first_amount_text(), "-20       ");
  EXPECT_EQ(ovf_count("OVF"), 2);
  EXPECT_EQ(state().LISTTAB(3).LETOTAL, Amount(-13));
  // Zero without drop-zero is stored as 0, in the first matching entry.
  LOADLIST(3, "travel", Amount(0), 0);
  EXPECT_EQ(ovf_record("OVF", 1).bytes(), entry(3, 2, 0, "Travel", "0").bytes());
  EXPECT_EQ(state().LISTTAB(3).LETOTAL, Amount(-20));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ListMaintenanceTest, IgnoresListsOutsideTheDescriptionLists) {
  for (int list : {0, 61, -1}) LOADLIST(static_cast<std::int16_t>(list), "x", Amount(1), -1);
  EXPECT_FALSE(host_exists(client("OVF")));
}

TEST_F(ListMaintenanceTest, AmountTooLargeForItsFieldChangesNothing) {
  write_ovf("OVF", {entry(2, 0, 0, "a", "1")});
  state().LISTTAB(2).LEFIRST = 1;
  const std::string before = read_host(client("OVF"));
  EXPECT_EQ(error_of([] { LOADLIST(2, "a", Amount(std::int64_t{99999999999}), -1); }), 6);
  EXPECT_EQ(error_of([] { LOADLIST(2, "b", Amount(std::int64_t{99999999999}), -1); }), 6);
  EXPECT_EQ(read_host(client("OVF")), before);
  EXPECT_FALSE(dos().is_open(1));
  // Decimals give way to the whole part.
  LOADLIST(2, "a", amt(12345678912345), -1);
  EXPECT_EQ(ovf_record("OVF", 1).first_amount_text(), "1234567891");
}

TEST_F(ListMaintenanceTest, ListSumOverBothColumns) {
  write_ovf("OVF", {entry(4, 3, 0, "a", "100", "1"), entry(9, 0, 0, "other", "50"),
                    entry(4, 4, 1, "b", "", "2.5"), entry(4, 0, 3, "c", "2.5")});
  state().LISTTAB(4).LEFIRST = 1;
  EXPECT_EQ(LISTSUM(4, 1), amt(1025000));
  EXPECT_EQ(LISTSUM(4, 2), amt(35000));
  EXPECT_EQ(LISTSUM(4, 7), amt(35000));
  Amount total;
  LISTTOT(4, total);
  EXPECT_EQ(total, amt(1025000));
  EXPECT_EQ(LISTSUM(8, 1), Amount());  // empty list: the file is not even needed
}

TEST_F(ListMaintenanceTest, LoopingChainIsReportedAndRepairedByTheNextEntry) {
  // 1 -> 2 -> 1 ...
  write_ovf("OVF", {entry(6, 2, 0, "a", "10"), entry(6, 1, 1, "b", "5")});
  state().LISTTAB(6).LEFIRST = 1;
  EXPECT_EQ(LISTSUM(6, 1), Amount(15));
  EXPECT_EQ(boxes, std::vector<BoxTexts>{reference_box(6)});

  boxes.clear();
  LOADLIST(6, "c", Amount(1), -1);
  EXPECT_EQ(boxes, std::vector<BoxTexts>{reference_box(6)});  // once, not again for the total
  EXPECT_EQ(ovf_record("OVF", 2).bytes(), entry(6, 3, 1, "b", "5").bytes());
  EXPECT_EQ(ovf_record("OVF", 3).bytes(), entry(6, 0, 2, "c", "1").bytes());
  EXPECT_EQ(state().LISTTAB(6).LETOTAL, Amount(16));
  boxes.clear();
  EXPECT_EQ(LISTSUM(6, 1), Amount(16));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ListMaintenanceTest, ChainPastTheEndAndFirstRecordPastTheEnd) {
  write_ovf("OVF", {entry(7, 9, 0, "a", "10")});
  state().LISTTAB(7).LEFIRST = 1;
  EXPECT_EQ(LISTSUM(7, 1), Amount(10));
  state().LISTTAB(8).LEFIRST = 5;
  EXPECT_EQ(LISTSUM(8, 1), Amount());
  EXPECT_EQ(boxes, (std::vector<BoxTexts>{reference_box(7), reference_box(8)}));

  // A list whose first record is past the end starts again as a new list.
  boxes.clear();
  LOADLIST(8, "n", Amount(4), -1);
  EXPECT_EQ(state().LISTTAB(8), (LISTENTRY{2, Amount(4), Amount()}));
  EXPECT_EQ(ovf_record("OVF", 2).bytes(), entry(8, 0, 0, "n", "4").bytes());
  EXPECT_EQ(lines("LST")[7], " 2,  4,  0");
  EXPECT_EQ(boxes, std::vector<BoxTexts>{reference_box(8)});
}

// Within a RepeatedListEntries scope a repeated automatic entry gives the total it gave, and
// anything that changed a list since is read again.
TEST_F(ListMaintenanceTest, RepeatedEntriesReadAgainOnceAListChanged) {
  write_ovf("OVF", {entry(2, 0, 0, "Franchise tax", "100")});
  state().LISTTAB(2).LEFIRST = 1;
  {
    const RepeatedListEntries repeated;
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount(300)), Amount(400));
    EXPECT_EQ(put_list_entry(3, "Meals", Amount(50)), Amount(50));
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount(300)), Amount(400));
    EXPECT_EQ(put_list_entry(3, "Meals", Amount(50)), Amount(50));
    // Another entry of the list, through LOADLIST.
    LOADLIST(2, "Gift tax", Amount(7), -1);
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount(300)), Amount(407));
    // Another amount for the same entry, then back.
    EXPECT_EQ(put_list_entry(3, "Meals", Amount(60)), Amount(60));
    EXPECT_EQ(put_list_entry(3, "Meals", Amount(50)), Amount(50));
    EXPECT_EQ(ovf_record("OVF", 3).bytes(), entry(3, 0, 0, "Meals", "50").bytes());
    // The table entry changed by another hand: the list is walked again.
    state().LISTTAB(2).LETOTAL = Amount();
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount(300)), Amount(407));
    // Zero blanks the entry, and a repeat of it keeps the total without the entry.
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount()), Amount(107));
    EXPECT_EQ(put_list_entry(2, "State income taxes", Amount()), Amount(107));
    EXPECT_EQ(ovf_record("OVF", 2).bytes(), entry(2, 4, 1, "", "").bytes());
  }
  // Outside a scope every call reads its list.
  write_ovf("OVF", {entry(2, 0, 0, "Franchise tax", "1")});
  state().LISTTAB(2) = {1, Amount(), Amount()};
  EXPECT_EQ(put_list_entry(2, "Franchise tax", Amount(5)), Amount(5));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ListMaintenanceTest, TableWriterRejectsRecordsPastTheEndAndReadsBack) {
  write_ovf("OVF", {entry(1, 0, 0, "a", "1"), entry(1, 0, 0, "b", "2")});
  state().LISTTAB(1) = {2, amt(-15005000), amt(2500)};
  state().LISTTAB(2) = {3, Amount(8), Amount()};
  state().LISTTAB(3) = {-1, Amount(), Amount(1)};
  POPINP1();
  const auto lst = lines("LST");
  ASSERT_EQ(lst.size(), 150u);
  EXPECT_EQ(lst[0], " 2, -1500.5,  .25");
  EXPECT_EQ(lst[1], " , , ");
  EXPECT_EQ(lst[2], "-1,  0,  1");
  EXPECT_EQ(boxes, (std::vector<BoxTexts>{{"INVALID RECORD NUMBER", "Unable to write to file",
                                           "List entry number  2", "Press any key to continue"}}));
  boxes.clear();
  const LISTENTRY first = state().LISTTAB(1);
  POPINP3();
  EXPECT_EQ(state().LISTTAB(1), first);
  EXPECT_EQ(state().LISTTAB(2), LISTENTRY{});
  EXPECT_EQ(state().LISTTAB(3), (LISTENTRY{-1, Amount(), Amount(1)}));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace ts::testing
