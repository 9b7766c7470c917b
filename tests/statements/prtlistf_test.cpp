// The K-1 supplemental list statement PRTLISTF through whole runs of the command line: list files
// written by the test, the statement file compared byte for byte.
#include <string>
#include <vector>

#include "common/state_block.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

const std::string kIndent(10, ' ');

// `text` followed by `amount` so that the amount ends at column `end`.
std::string amount_at(const std::string& text, const std::string& amount, std::size_t end) {
  return pad(text, end - amount.size()) + amount;
}

std::string banner(const std::string& title = "Supplemental Information For Schedule K-1") {
  const std::string indent(12, ' ');
  return row(indent + std::string(44, '*')) + row("") + row(indent + title) + row("") +
         row(indent + "Prepared for: JOHN DOE") + row(std::string(26, ' ') + "1 MAIN ST") +
         row(std::string(26, ' ') + "TOWN") + row(indent + "Identifying Number: 123-45-6789") +
         row("");
}

// The title block after an earlier statement on the page (so with its empty line first).
std::string title_block() {
  return row("") + row(kIndent + "Line 10 Schedule K-1 (Form 1041)") +
         row(kIndent + "Foreign Taxes") +
         row(kIndent + "Description" + std::string(36, ' ') + "Amount") +
         row(kIndent + std::string(53, '-'));
}

std::string item_line(const std::string& description, const std::string& amount,
                      const std::string& second = "") {
  std::string line = amount_at(kIndent + pad(description, 30), amount, 63);
  if (!second.empty()) line = amount_at(line, second, 78);
  return row(line);
}

std::string totals(const std::string& total) {
  return row(std::string(50, ' ') + std::string(13, '-')) +
         row(amount_at(kIndent + "TOTAL", total, 63)) +
         row(std::string(50, ' ') + std::string(13, '=')) + row("");
}

class PrtlistfTest : public StatementRunTest {
 protected:
  void SetUp() override {
    StatementRunTest::SetUp();
    // The statement of list 2 on channel 1; the banner state and the counter it leaves are kept
    // in cells 4390 and 4391.
    registry_.add("PLF", [this] {
      STMTOPEN();
      std::int16_t banner_state = banner_;
      std::int16_t counter = 0;
      PRTLISTF(2, "Line 10 Schedule K-1 (Form 1041)", "Foreign Taxes", "1 MAIN ST", "TOWN", type_,
               banner_state, counter, "JOHN DOE", "123456789", ratio_, total_);
      state().AMOUNTS(4390) = Amount(banner_state);
      state().AMOUNTS(4391) = Amount(counter);
      STMTCLOSE();
    });
  }

  // A run on a fresh statement file; channel 1 holds 10 lines of an earlier statement.
  void print(const std::string& extra = "", const std::vector<std::string>& options = {},
             int first = 1) {
    fs::remove(dir_ / "ST1.PRT");
    const std::string members = concat(
        {R"(, "CLIENTBASE": "C:\\CLI", "LINECOUNT": {"1": 10}, "LISTTAB": {"2": {"LEFIRST": )",
         std::to_string(first), "}}", extra});
    ASSERT_EQ(run("PLF", state_json(members), options), 0) << out_.str() << err_.str();
  }

  Amount ratio_ = Amount::from_raw(5000);  // 0.5
  Amount total_{51};
  std::string type_ = "R";
  std::int16_t banner_ = 0;
};

TEST_F(PrtlistfTest, SharesRoundedAndAdjustedToTheShareTotal) {
  // Half of 101, 3 and -5: 50.5, 1.5 and -2.5 round up to 51, 2 and -2, 51 in all.
  write_records(dir_ / "CLI.OVF", {list_entry(2, 2, "TAX A", "101"), list_entry(3, 2, "TAX B", "3"),
                                   list_entry(0, 2, "REFUND", "-5")});
  struct Case {
    std::string name;
    int total;
    std::string adjustment;  // the adjustment line, empty for none
    std::string shown;       // the total shown
  };
  for (const Case& c :
       std::vector<Case>{{"none", 51, "", "51."},
                         {"down", 50, item_line("Less: rounding adjustment", "1."), "50."},
                         {"up", 53, item_line("Add: rounding adjustment", "2."), "53."}}) {
    SCOPED_TRACE(c.name);
    total_ = Amount(c.total);
    print();
    EXPECT_EQ(file("ST1.PRT"), banner() + title_block() + item_line("TAX A", "51.") +
                                   item_line("TAX B", "2.") + item_line("REFUND", "-2.") +
                                   c.adjustment + totals(c.shown));
    EXPECT_EQ(saved("AMOUNTS", "4390"), "12");
    EXPECT_EQ(saved("AMOUNTS", "4391"), "3");
  }
}

TEST_F(PrtlistfTest, BannerOncePerRecipient) {
  write_records(dir_ / "CLI.OVF", {list_entry(0, 2, "TAX A", "102")});
  struct Case {
    std::string name;
    std::int16_t banner_in;
    std::string tva1;
    std::string banner_lines;
    std::string banner_out;
  };
  for (const Case& c : std::vector<Case>{
           {"first", 1, "S", banner(), "13"},
           {"grantor", -3, "G", banner("Supplemental Information For Grantor Letter"), "9"},
           {"written_before", 5, "S", "", "5"}}) {
    SCOPED_TRACE(c.name);
    banner_ = c.banner_in;
    print(concat({R"(, "TVA": {"1": ")", c.tva1, R"("})"}));
    EXPECT_EQ(file("ST1.PRT"),
              c.banner_lines + title_block() + item_line("TAX A", "51.") + totals("51."));
    EXPECT_EQ(saved("AMOUNTS", "4390"), c.banner_out);
  }
}

TEST_F(PrtlistfTest, TwoAmountListWithoutFirstAmounts) {
  // Type "B": the "Beginning / Ending" heading; the second amounts in columns 66 to 78, their
  // total alone in the total lines; a record with a zero second amount text shows none.
  write_records(dir_ / "CLI.OVF",
                {list_entry(2, 2, "LAND", "0", "300"), list_entry(0, 2, "NOTE", "", "0")});
  type_ = "B";
  ratio_ = Amount(1);
  total_ = Amount();
  print();
  const std::string blanks(65, ' ');
  EXPECT_EQ(file("ST1.PRT"),
            banner() + title_block() + row(std::string(49, ' ') + "Beginning        Ending") +
                row(amount_at(kIndent + "LAND", "300.", 78)) + row(kIndent + "NOTE") +
                row(blanks + std::string(13, '-')) + row(amount_at(blanks, "300.", 78)) +
                row(blanks + std::string(13, '=')) + row(""));
}

TEST_F(PrtlistfTest, LoopingChainEndsTheList) {
  // Record 2 points back to record 1: the box reports list 2, and the items read before the
  // loop make the statement.
  write_records(dir_ / "CLI.OVF",
                {list_entry(2, 2, "TAX A", "102"), list_entry(1, 2, "TAX B", "4")});
  total_ = Amount(53);
  print("", {"--keys", "{Enter}", "--screens", (dir_ / "shots").string()});
  EXPECT_EQ(file("ST1.PRT"), banner() + title_block() + item_line("TAX A", "51.") +
                                 item_line("TAX B", "2.") + totals("53."));
  EXPECT_NE(file("shots/screen-0001.txt").find("Invalid record numbers for list  2"),
            std::string::npos);
}

TEST_F(PrtlistfTest, EmptyListsWriteNothing) {
  // A list of one blank record, and an unset list-table entry.
  write_records(dir_ / "CLI.OVF", {list_entry(0, 2, "", "")});
  print();
  EXPECT_EQ(file("ST1.PRT"), "");
  print("", {}, 0);
  EXPECT_EQ(file("ST1.PRT"), "");
}

}  // namespace
}  // namespace ts::testing
