// Itemised-list and numbered-list statements through whole runs of the command line, on list
// files made here; statement files are compared byte for byte.
#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/rt_error.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"
#include "statements/state_list_table/state_list_table.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// An input-screen item: next record, copy, screen line, screen, titles, stop flag, description,
// amount.
OVFREC item(std::int32_t next, std::string_view copy, std::string_view line,
            std::string_view screen, std::string_view description, std::string_view amount,
            std::string_view stop = " ", std::string_view title1 = "",
            std::string_view title2 = "") {
  // The next record is a record number counted from 1, and 0 ends the chain. From position 29 on
  // the fields touch: the line takes 29 to 33, the screen 34 to 41, and so on up to the amount in
  // 123 to 132. A changed width therefore shifts everything after it.
  OVFREC r;
  r.set_next(next);
  r.set_field(21, 4, copy);
  r.set_field(29, 5, line);
  r.set_field(34, 8, screen);
  r.set_field(42, 25, title1);
  r.set_field(67, 25, title2);
  r.set_field(92, 1, stop);
  r.set_field(93, 30, description);
  r.set_field(123, 10, amount);
  return r;
}

// A Form 1041 return C:\CL00001F with input screens F1 (lines 1-99) and F2 (100-120).
std::string return_state(const std::string& extra = "", int channel = 1,
                         const std::string& channels = "") {
  // The extra text follows a closed JSON object, so it must be empty or begin with a comma.
  return StatementRunTest::state_json(R"(, "CLIENTBASE": "C:\\CL00001F", "COPYNO": 1,
      "SCRTAB": {"bounds": [0, 2], "1": {"SRCODE": "F1", "SRFIRST": 1, "SRLAST": 99},
                 "2": {"SRCODE": "F2", "SRFIRST": 100, "SRLAST": 120}})" +
                                          extra,
                                      1, channel, channels);
}

// The heading ends in column 73 and the amounts in column 74, so its last letter stands over the
// last digit and the decimal point comes after it.
const std::string kHeading = "Description" + std::string(56, ' ') + "Amount";

// An item line and the closing block of an input-screen list statement (80 columns).
std::string screen_item(const std::string& description, const std::string& amount) {
  // The amount may have at most 11 characters, because the subtraction is unsigned and would wrap
  // to a huge count.
  return row(pad(description, 63) + std::string(11 - amount.size(), ' ') + amount);
}
std::string screen_total(const std::string& total) {
  // The 61 blanks and 13 dashes end in column 74, like the amounts. The block is four lines long,
  // counting the blank one at its end.
  return row(std::string(61, ' ') + std::string(13, '-')) +
         row("TOTAL" + std::string(58 + 11 - total.size(), ' ') + total) +
         row(std::string(61, ' ') + std::string(13, '=')) + row("");
}
std::string screen_titles(const std::string& title1, const std::string& title2) {
  // Six lines, which matters wherever a test works out LINECOUNT or a page break.
  return row(title1) + row(title2) + row("") + row(kHeading) + row(std::string(80, '-')) + row("");
}

class ListStatementTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    // Entry 146 (selector 4): items of screens F1 and F2 for copies 1 and 2; entry 150
    // (selector 0): one item on line 100 of another copy.
    write_records(dir_ / "CL00001F.OVF", {
                                             item(2, "1", "101", "F2", "Legal fees", "1500", " ",
                                                  "Other Deductions", "Line 15"),
                                             item(3, "1", "103", "F2", "Postage", "12.40"),
                                             item(4, "2", "101", "F2", "Other copy", "999"),
                                             item(5, "1", "101", " F2 ", "Bank charges", "-25.5"),
                                             item(6, "1", "103", "F2", "Hidden", "5", "N"),
                                             item(7, "1", "103", "F2", "Also hidden", "7"),
                                             item(8, "1", "125", "F2", "Too far", "1"),
                                             item(9, "1", "100", "F2", "Too early", "1"),
                                             item(10, "1", "101", "F1", "Other screen", "1"),
                                             item(0, "1", "105", "F2", "Stopped", "1", "N"),
                                             item(0, "7", "100", "F2", "Any copy", "3"),
                                         });
    // Each pair is a table entry and the record where its chain starts.
    write_file(dir_ / "CL00001F.LST", list_table({{146, 1}, {150, 11}}));
  }
};

TEST_F(ListStatementTest, OneStatementPerScreenLineWithItems) {
  registry_.add("SUPP", [] {
    SUPPLIST("F2", 2, 30, 4);  // lines 101 to 120 of copy 1
    SUPPLIST("F2", 1, 1, 0);   // line 100, any copy
  });
  ASSERT_EQ(run("SUPP", return_state("", 5)), 0) << out_.str() << err_.str();
  // The total comes from the exact amounts: 1500 - 25.5 = 1474.5, printed as 1,475., although the
  // items show 1,500. and -26. Adding the printed figures would give 1,474. A line without titles
  // of its own is headed Itemized List.
  EXPECT_EQ(file("ST1.PRT"), header(1) + screen_titles("Other Deductions", "Line 15") +
                                 screen_item("Legal fees", "1,500.") +
                                 screen_item("Bank charges", "-26.") + screen_total("1,475.") +
                                 row("") + screen_titles("Itemized List", "") +
                                 screen_item("Postage", "12.") + screen_total("12.") + row("") +
                                 screen_titles("Itemized List", "") +
                                 screen_item("Any copy", "3.") + screen_total("3."));
  // The run began on channel 5, and printing a statement moved it to channel 1.
  EXPECT_EQ(saved("CHANNEL"), "1");
  EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");  // closed again
  // The 6 lines of the page header, statements of 12, 11 and 11 lines, and a blank line before the
  // second and the third.
  EXPECT_EQ(saved("LINECOUNT", "1"), "42");
}

// Statements within a KeptScreenItems scope read the chain once for a copy: another copy, or a
// chain that starts elsewhere after the list table is reloaded, is read afresh.
TEST_F(ListStatementTest, KeptItemsServeTheSameChainOnly) {
  const fs::path table = dir_ / "CL00001F.LST";
  registry_.add("KEPT", [table] {
    // The scope lasts until the program returns, so it spans all three statements.
    const KeptScreenItems kept;
    SUPPLIST("F2", 2, 2, 4);  // line 101 of copy 1: Legal fees, Bank charges
    state().COPYNO = 2;
    SUPPLIST("F2", 2, 2, 4);  // of copy 2: Other copy
    // The entry now starts at record 4, in the middle of the old chain. Serving the items kept
    // from the first call would wrongly bring Legal fees back.
    write_file(table, list_table({{146, 4}, {150, 11}}));
    state().COPYNO = 1;
    SUPPLIST("F2", 2, 2, 4);  // from record 4 on: Bank charges only
  });
  ASSERT_EQ(run("KEPT", return_state("", 5)), 0) << out_.str() << err_.str();
  const std::string text = file("ST1.PRT");
  const auto count = [&](const std::string& line) {
    std::size_t n = 0;
    // The search goes on one character after each hit, so no later match is missed.
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(screen_item("Legal fees", "1,500.")), 1u);
  EXPECT_EQ(count(screen_item("Other copy", "999.")), 1u);
  // Once in the first statement and once in the third.
  EXPECT_EQ(count(screen_item("Bank charges", "-26.")), 2u);
  // The third statement alone has this total, since the first one adds Legal fees as well.
  EXPECT_EQ(count(screen_total("-26.")), 1u);
}

// A screen line out of range stops its screen's statement with error 6, though its item is of
// another copy, whether the chain is kept or read each time.
TEST_F(ListStatementTest, AScreenLineOutOfRangeStopsItsStatement) {
  // The number 1E999 is too large to convert. It is met while the chain is read, before the
  // record's copy could rule it out.
  write_records(dir_ / "CL00001F.OVF", {item(2, "1", "101", "F2", "Legal fees", "1500"),
                                        item(0, "2", "1E999", "F2", "Bad line", "1")});
  write_file(dir_ / "CL00001F.LST", list_table({{146, 1}}));
  std::vector<int> errors;
  registry_.add("BAD", [&errors] {
    for (const bool kept : {false, true}) {
      // The optional lets the same loop run without a scope and then with one that covers both
      // passes.
      std::optional<KeptScreenItems> scope;
      if (kept) scope.emplace();
      // The second pass checks that a failed reading is not kept as if it were complete: the error
      // has to come again.
      for (int pass = 0; pass < 2; ++pass) {
        try {
          const QuietErrors quiet;
          SUPPLIST("F2", 2, 2, 4);
          errors.push_back(0);
        } catch (const RuntimeError& e) {
          errors.push_back(e.number());
        }
      }
    }
  });
  ASSERT_EQ(run("BAD", return_state("", 5)), 0) << out_.str() << err_.str();
  // Two passes without the scope, then two with it. A pass that ended normally would have added 0.
  EXPECT_EQ(errors, (std::vector<int>{6, 6, 6, 6}));
}

TEST_F(ListStatementTest, AStatementNeedsTenLinesOfRoom) {
  registry_.add("SUPP", [] { SUPPLIST("F2", 0, 0, 0); });
  ASSERT_EQ(run("SUPP", StatementRunTest::state_json(
                            R"(, "CLIENTBASE": "C:\\CL00001F", "LINECOUNT": {"1": 50},
      "SCRTAB": {"bounds": [0, 1], "1": {"SRCODE": "F2", "SRFIRST": 100, "SRLAST": 120}})",
                            3)),
            0)
      << out_.str() << err_.str();
  std::string fill;
  for (int line = 51; line <= 57; ++line) fill += "\r\n";
  EXPECT_EQ(file("ST1.PRT"), fill + row("") + footer(4) + kFormFeed + header(4) + row("") +
                                 screen_titles("Itemized List", "") +
                                 screen_item("Any copy", "3.") + screen_total("3."));
}

TEST_F(ListStatementTest, NothingToPrintOpensNoChannel) {
  registry_.add("SUPP", [] {
    SUPPLIST("F9", 0, 0, 4);  // no item of that screen
    SUPPLIST("F2", 6, 6, 4);  // line 105: its one item stops the line
    SUPPLIST("F2", 0, 0, 3);  // entry 147 is empty
    SUPPLIST("F1", 0, 0, 4);  // screen F1: its item is on line 101, outside lines 1-99
  });
  ASSERT_EQ(run("SUPP", return_state("", 5)), 0) << out_.str() << err_.str();
  // The channel is opened when there is an item to print, not before, so these calls leave neither
  // a file nor a change of channel.
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));
  EXPECT_EQ(saved("CHANNEL"), "5");
}

TEST_F(ListStatementTest, AStateReturnPrintsItsOwnListsOnChannelEight) {
  // With STATECODE NY the lists are read from the files ending in VNY and LNY. The renaming leaves
  // no federal files to fall back on.
  fs::rename(dir_ / "CL00001F.OVF", dir_ / "CL00001F.VNY");
  fs::rename(dir_ / "CL00001F.LST", dir_ / "CL00001F.LNY");
  registry_.add("SUPP", [] { SUPPLIST("F2", 1, 1, 0); });
  ASSERT_EQ(
      run("SUPP", return_state(R"(, "STATECODE": "NY")", 1,
                               R"(, "8": {"CHFILE": "C:\\ST8.PRT", "CHWIDTH": 80, "CHPAGE": 1})")),
      0)
      << out_.str() << err_.str();
  EXPECT_EQ(file("ST8.PRT"), header(1) + screen_titles("Itemized List", "") +
                                 screen_item("Any copy", "3.") + screen_total("3."));
  EXPECT_EQ(saved("CHANNEL"), "8");
}

// Numbered lists 1 to 5 in records 1 to 14.
class NumberedListTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    // Record 2 is blank but still a link of list 1. The tests below depend on it: it is not
    // printed, yet it takes up a position.
    write_records(
        dir_ / "CL00001F.OVF",
        {
            list_entry(2, 1, "Interest", "10.4", "99"),  // 1: type R
            list_entry(3, 1, "", ""), list_entry(4, 1, "Dividends", "10.5"),
            list_entry(0, 1, "Loss", "-2.5"), list_entry(6, 2, "Cash", "100", "0"),  // 5: type B
            list_entry(0, 2, "Land", "200", "0.3"),
            list_entry(8, 3, "Stock", "0", "50"),  // 7: first amounts 0
            list_entry(0, 3, "Bonds", "", "60.5"),
            list_entry(0, 4, "Salaries", "40", "60"),  // 9: G&A
            list_entry(0, 5, "", "", ""),              // 10: nothing filled
        });
    // The first record of each list must agree with the order of the records above. List 6 has no
    // entry, and the tests use it as a list that does not exist.
    write_file(dir_ / "CL00001F.LST", list_table({{1, 1}, {2, 5}, {3, 7}, {4, 9}, {5, 10}}));
  }
  static std::string state(const std::string& extra = "") {
    return StatementRunTest::state_json(R"(, "CLIENTBASE": "C:\\CL00001F")" + extra);
  }
};

// The text may have at most 13 characters, for the same reason as in screen_item.
std::string amount13(const std::string& text) {
  return std::string(13 - text.size(), ' ') + text;
}
// An amount column left blank keeps its full width, so the row is as long as one with a figure in
// it.
const std::string kNone(13, ' ');

// The rule is 74 dashes wide here, not 80 as under the screen lists. An empty heading leaves out
// its whole line.
std::string titles(const std::string& title1, const std::string& title2,
                   const std::string& heading) {
  return row(title1) + row(title2) + row("") + (heading.empty() ? "" : row(heading)) +
         row(std::string(74, '-')) + row("");
}

TEST_F(NumberedListTest, EachTypeWithItsColumnsRoundingAndTotals) {
  std::vector<std::string> seen;
  // The calls go in a fixed order: POPINP3, then STMTOPEN, the lists, and STMTCLOSE at the end.
  registry_.add("LISTS", [&] {
    StateBlock& s = ts::state();
    POPINP3();
    STMTOPEN();
    std::int16_t counter = 0;
    for (auto [n, type] : std::vector<std::pair<std::int16_t, std::string>>{
             {1, "R"}, {2, "B"}, {3, "B"}, {4, "G&A"}, {5, "R"}, {6, "R"}}) {
      // Set to 9 before each call, so that a list which prints nothing shows up as an untouched
      // counter.
      counter = 9;
      LISTSTMT(n, "Title " + std::to_string(n), "Second", type, counter);
      seen.push_back(type + " " + std::to_string(counter));
    }
    seen.push_back(std::to_string(s.LINECOUNT(1)));
    STMTCLOSE();
  });
  ASSERT_EQ(run("LISTS", state()), 0) << out_.str() << err_.str();
  // In type R the 30 columns of description, 31 blanks and 13 of amount make 74. In the types with
  // two amounts 30 + 11 + 13 ends the first in column 54, and 7 + 13 more ends the second in
  // column 74.
  const std::string r_run(31, ' '), run11(11, ' '), seven(7, ' ');
  const std::string b_heading =
      "Description" + std::string(34, ' ') + "Beginning" + std::string(14, ' ') + "Ending";
  // Numbered lists round each item and then add: 10.4, 10.5 and -2.5 become 10, 11 and -2, which
  // makes 19. The exact sum, 18.4, would print as 18. A half goes upward, so -2.5 becomes -2.
  EXPECT_EQ(
      file("ST1.PRT"),
      header(1) + titles("Title 1", "Second", kHeading) +
          row(pad("Interest", 30) + r_run + amount13("10.")) +
          row(pad("Dividends", 30) + r_run + amount13("11.")) +
          row(pad("Loss", 30) + r_run + amount13("-2.")) +
          row(std::string(61, ' ') + std::string(13, '-')) +
          row("TOTAL" + std::string(56, ' ') + amount13("19.")) +
          row(std::string(61, ' ') + std::string(13, '=')) + row("") +
          // B: a second amount of 0 is left out; one that rounds to 0 shows blanks.
          row("") + titles("Title 2", "Second", b_heading) +
          row(pad("Cash", 30) + run11 + amount13("100.")) +
          row(pad("Land", 30) + run11 + amount13("200.") + seven + kNone) +
          row(std::string(41, ' ') + std::string(13, '-') + seven) +
          row("TOTAL" + std::string(36, ' ') + amount13("300.") + seven) +
          row(std::string(41, ' ') + std::string(13, '=') + seven) + row("") +
          // First amounts all 0: only the second total.
          row("") + titles("Title 3", "Second", b_heading) +
          row(pad("Stock", 30) + run11 + kNone + seven + amount13("50.")) +
          row(pad("Bonds", 30) + run11 + kNone + seven + amount13("61.")) +
          row(std::string(61, ' ') + std::string(13, '-')) +
          row(std::string(61, ' ') + amount13("111.")) +
          row(std::string(61, ' ') + std::string(13, '=')) + row("") + row("") +
          titles("Title 4", "Second",
                 "Description" + std::string(37, ' ') + "GNA" + std::string(15, ' ') + "Expenses") +
          row(pad("Salaries", 30) + run11 + amount13("40.") + seven + amount13("60.")) +
          row(std::string(41, ' ') + std::string(13, '-') + seven + std::string(13, '-')) +
          row("TOTAL" + std::string(36, ' ') + amount13("40.") + seven + amount13("60.")) +
          row(std::string(41, ' ') + std::string(13, '=') + seven + std::string(13, '=')) +
          row(""));
  // The counter holds the records of the chain, blank ones included: list 1 prints three items but
  // gives 4. Lists 5 and 6 leave the 9 alone. The last figure is the line count before closing: 6
  // header lines and blocks of 13, 13, 13 and 12.
  EXPECT_EQ(seen, (std::vector<std::string>{"R 4", "B 2", "B 2", "B 1", "R 9", "R 9", "57"}));
}

TEST_F(NumberedListTest, TheLastItemAndTheTotalsStayTogether) {
  std::vector<OVFREC> records;
  for (int k = 1; k <= 8; ++k)
    records.push_back(list_entry(k < 8 ? k + 1 : 0, 1, "Item " + std::to_string(k), "1"));
  // Replaces the records and the table from SetUp with a single chain of eight items.
  write_records(dir_ / "CL00001F.OVF", records);
  write_file(dir_ / "CL00001F.LST", list_table({{1, 1}}));
  registry_.add("LIST", [] {
    POPINP3();
    STMTOPEN();
    std::string type = "R";
    std::int16_t counter = 0;
    LISTSTMT(1, "Other income", "", type, counter);
    STMTCLOSE();
  });
  ASSERT_EQ(run("LIST", state(R"(, "LINECOUNT": {"1": 40})")), 0) << out_.str() << err_.str();
  const std::string r_run(31, ' ');
  // The blank line and the six title lines take the count from 40 to 47, and seven items bring it
  // to 54.
  std::string expected = row("") + titles("Other income", "", kHeading);
  for (int k = 1; k <= 7; ++k)
    expected += row(pad("Item " + std::to_string(k), 30) + r_run + amount13("1."));
  std::string fill;
  for (int line = 55; line <= 57; ++line) fill += "\r\n";
  expected += fill + row("") + footer(2) + kFormFeed + header(2) +
              row(pad("Item 8", 30) + r_run + amount13("1.")) +
              row(std::string(61, ' ') + std::string(13, '-')) +
              row("TOTAL" + std::string(56, ' ') + amount13("8.")) +
              row(std::string(61, ' ') + std::string(13, '=')) + row("");
  EXPECT_EQ(file("ST1.PRT"), expected);
}

TEST_F(NumberedListTest, CountsAndSingleItems) {
  std::vector<std::string> seen;
  registry_.add("ITEMS", [&] {
    POPINP3();
    // A list with filled items, one with a single blank record, and one that does not exist.
    for (const std::int16_t n : {std::int16_t{1}, std::int16_t{5}, std::int16_t{6}})
      seen.push_back(std::to_string(LISTCOUNT(n)));
    // Each triple is the list, the position in its chain and the field: 1 for the description, 2
    // and 3 for the two amounts.
    for (auto [n, i, k] : std::vector<std::array<std::int16_t, 3>>{{1, 1, 1},
                                                                   {1, 3, 2},
                                                                   {1, 1, 3},
                                                                   {1, 2, 1},
                                                                   {1, 9, 1},
                                                                   {1, 1, 4},
                                                                   {5, 2, 2},
                                                                   {6, 1, 1}})
      seen.push_back(concat({"[", LISTITEM1(n, i, k), "]"}));
  });
  ASSERT_EQ(run("ITEMS", state()), 0) << out_.str() << err_.str();
  // LISTCOUNT leaves the blank record out and gives 3, while LISTITEM1 counts it as a position:
  // item 2 of list 1 is empty and item 3 is Dividends with 10.5. A position past the end, a fourth
  // field and an unknown list all give an empty text.
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "0", "0", "[Interest]", "[10.5]", "[99]", "[]",
                                            "[]", "[]", "[]", "[]"}));
}

TEST_F(NumberedListTest, DirectItemsWithListsAndThePageBreakRoutine) {
  std::vector<std::string> seen;
  registry_.add("LIST2", [&] {
    StateBlock& s = ts::state();
    POPINP3();
    STMTOPEN();
    // Element 2 stays empty and element 3 gets a description without an amount. Neither is
    // printed, but both count.
    Array1<std::string> descriptions(Bounds(1, 3)), flags(Bounds(1, 2));
    Array1<Amount> amounts(Bounds(1, 3)), seconds(Bounds(1, 3));
    Array1<std::int16_t> lists(Bounds(1, 2));
    descriptions(1) = "Fees";
    amounts(1) = Amount::from_raw(125000);  // 12.5, written as it is
    descriptions(3) = "Description only";
    // The flags pair with the lists by index: list 1 is added to the statement and list 2 is left
    // out.
    flags(1) = "Y";
    flags(2) = "N";
    lists(1) = 1;
    lists(2) = 2;
    std::int16_t counter = 0;
    LISTSTMT2(" Y", descriptions, amounts, seconds, flags, lists, "Other", "", "R", counter);
    // LISTSTMT2 erases the descriptions it was given, so a caller has to allocate them again
    // before using them. The counter of 7 is the three direct elements and the four records of
    // list 1.
    seen.push_back(std::to_string(counter) + (descriptions.allocated() ? " kept" : " erased"));
    std::int16_t page = 3;
    LISTPGBRK(0, page, 30, 0);  // below the limit: nothing
    // The count stood at 20 after the statement, under the limit of 30. Reaching the limit exactly
    // is enough to break the page, which raises the page number from 3 to 4 and sets the count to
    // 0.
    s.LINECOUNT(1) = 30;
    LISTPGBRK(0, page, 30, 0);
    seen.push_back(std::to_string(page) + " " + std::to_string(s.LINECOUNT(1)));
    STMTCLOSE();
  });
  ASSERT_EQ(run("LIST2", state()), 0) << out_.str() << err_.str();
  const std::string r_run(31, ' ');
  // The direct item comes before the list, and its 12.5 is rounded before it is added: 13 + 10 +
  // 11 - 2 = 32. The last two rows are written by the second LISTPGBRK.
  EXPECT_EQ(file("ST1.PRT"), header(1) + titles("Other", "", kHeading) +
                                 row(pad("Fees", 30) + r_run + amount13("13.")) +
                                 row(pad("Interest", 30) + r_run + amount13("10.")) +
                                 row(pad("Dividends", 30) + r_run + amount13("11.")) +
                                 row(pad("Loss", 30) + r_run + amount13("-2.")) +
                                 row(std::string(61, ' ') + std::string(13, '-')) +
                                 row("TOTAL" + std::string(56, ' ') + amount13("32.")) +
                                 row(std::string(61, ' ') + std::string(13, '=')) + row("") +
                                 row("") + row("\f"));
  EXPECT_EQ(seen, (std::vector<std::string>{"7 erased", "4 0"}));
}

TEST_F(NumberedListTest, ALoopingChainIsReportedAndWhatWasReadIsPrinted) {
  // Records 1 and 2 point to each other, and so do 3 and 4. Neither chain reaches a 0, so the
  // reading has to notice the loop itself.
  write_records(
      dir_ / "CL00001F.OVF",
      {list_entry(2, 1, "First", "1"), list_entry(1, 1, "Second", "2"),
       item(4, "0", "100", "F2", "Screen one", "5"), item(3, "0", "100", "F2", "Two", "6")});
  write_file(dir_ / "CL00001F.LST", list_table({{1, 1}, {150, 3}}));
  registry_.add("LOOP", [] {
    POPINP3();
    STMTOPEN();
    std::string type = "R";
    std::int16_t counter = 0;
    LISTSTMT(1, "Looping", "", type, counter);
    SUPPLIST("F2", 0, 0, 0);
  });
  // Each of the two messages waits for a key, hence two Enter keys, and each wait leaves a
  // numbered screen dump.
  ASSERT_EQ(
      run("LOOP", state(R"(, "SCRTAB": {"bounds": [0, 1], "1": {"SRCODE": "F2", "SRFIRST": 100,
                      "SRLAST": 120}})"),
          {"--keys", "{Enter}{Enter}", "--screens", (dir_ / "dumps").string()}),
      0)
      << out_.str() << err_.str();
  const std::string text = file("ST1.PRT");
  // The last record before each loop closes is still printed, so the report does not throw away
  // what was read.
  EXPECT_NE(text.find(row(pad("Second", 30) + std::string(31, ' ') + amount13("2."))),
            std::string::npos);
  EXPECT_NE(text.find(screen_item("Two", "6.")), std::string::npos);
  EXPECT_NE(file("dumps/screen-0002.txt").find("Invalid record numbers for list  150"),
            std::string::npos);
  EXPECT_NE(file("dumps/screen-0001.txt").find("Invalid record numbers for list  1"),
            std::string::npos);
}

TEST_F(StatementRunTest, EntryHelpBoxWaitsForEsc) {
  registry_.add("HELP", [] {
    ENTRYHELP();
    screen().print_at(1, 1, "after", 0x07);
  });
  // The letter and Enter must leave the box open. The third dump, taken while the program waits
  // for its third key, shows it still there just before Esc.
  ASSERT_EQ(run("HELP", R"({"REVATTR": 112})",
                {"--keys", "a{Enter}{Esc}", "--screens", (dir_ / "dumps").string(), "--screen",
                 (dir_ / "final.txt").string()}),
            0)
      << out_.str() << err_.str();
  std::vector<std::string> rows;
  std::istringstream dump(file("dumps/screen-0003.txt"));
  for (std::string line; std::getline(dump, line);) rows.push_back(line);
  // Stops the test here if the dump is too short, because the checks below index the rows
  // directly.
  ASSERT_GE(rows.size(), 22u);
  // Rows 4 to 22 from column 17: the frame, the title, the separator and the key lines.
  const auto at = [&](int row) { return rows[static_cast<std::size_t>(row - 1)]; };
  const std::string margin(16, ' ');
  // The 19 are bytes, not columns: 16 blanks and a frame character that takes three bytes in
  // UTF-8.
  EXPECT_EQ(at(4).substr(0, 19), margin + "\u2554");
  // The inside of the box is 45 columns wide, 17 + 10 + 18 here. The key lines below are filled up
  // to the same width.
  EXPECT_NE(at(5).find(margin + "\u2551" + std::string(17, ' ') + "Entry Help" +
                       std::string(18, ' ') + "\u2551"),
            std::string::npos);
  EXPECT_EQ(at(6).substr(0, 19), margin + "\u255F");
  EXPECT_NE(
      at(8).find(margin + "\u2551  Alt-D     : Delete Item" + std::string(20, ' ') + "\u2551"),
      std::string::npos);
  EXPECT_NE(
      at(20).find("\u2551  F9/F10    : Previous/Next Screen" + std::string(11, ' ') + "\u2551"),
      std::string::npos);
  EXPECT_EQ(at(22).substr(0, 19), margin + "\u255A");
  // Esc closed the box and gave the screen back.
  const std::string final_screen = file("final.txt");
  // The text written after ENTRYHELP returned stands in the top left corner, and nothing of the
  // box is left.
  EXPECT_EQ(final_screen.find("Entry Help"), std::string::npos);
  EXPECT_EQ(final_screen.substr(0, 5), "after");
}

}  // namespace
}  // namespace ts::testing
