// The operations the Form 990-family pages share, through whole runs of the command line with
// small programs registered only here; statement files are compared byte for byte.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "platform/strings.h"
#include "statements/page_loader/page_loader.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

// The page operations work on the running program's state block, so they are called inside a
// registered program, and what a test wants to see is copied out before that program ends.
class PageOperationsTest : public StatementRunTest {
 protected:
  // Runs `op` as a program on a return with fields 1 to 50 preset to "old", and gives the
  // fields the run left.
  std::vector<std::string> fields_after(const std::function<void()>& op,
                                        const std::string& extra = "") {
    std::vector<std::string> fields;
    // The lambda holds references to op and to this call's fields, so OP is registered anew before
    // each run; an entry kept from an earlier call would refer to variables that are gone.
    registry_.add("OP", [&] {
      StateBlock& s = state();
      s.FLDVAL.redim({0, 50});
      s.FLDDEF.redim({0, 50});
      // The preset tells a field the operation left alone from one it blanked or wrote.
      for (int k = 1; k <= 50; ++k) s.FLDVAL(k) = std::string("old");
      op();
      // Copying starts at element 0, which has no preset, so that an index in the result equals
      // the field number: fields[44] is FLDVAL(44).
      for (int k = 0; k <= 50; ++k) fields.push_back(s.FLDVAL(k));
    });
    // A function that returns a value cannot use ASSERT_EQ, so a failed run is reported here and
    // the fields go back as they are.
    EXPECT_EQ(run("OP", state_json(extra)), 0) << out_.str() << err_.str();
    return fields;
  }
};

// One pair of dates goes through the three kinds. The full kind splits it over fields 1 to 3,
// while the voucher kinds write month and year of the end date: 063095 gives "6/30" and "95" in
// the one, "6/95" in the others.
TEST_F(PageOperationsTest, TaxPeriodOfFiscalAndCalendarYears) {
  struct Case {
    const char* name;
    const char* begins;
    const char* ends;
    std::vector<std::pair<int, std::string>> fields;  // of the full kind
    std::string voucher;                              // fields 44, and 4, 11 and 18
  };
  // A blank before or after the six digits must not shift the parts: " 101594" still reads as
  // 10/15. Leading zeros of month and day are dropped, as in 070194 giving 7/1.
  const Case cases[] = {
      {"fiscal", "070194", "063095", {{1, "7/1"}, {2, "6/30"}, {3, "95"}}, "6/95"},
      {"fiscal_padded", " 101594", "093095 ", {{1, "10/15"}, {2, "9/30"}, {3, "95"}}, "9/95"},
      // A calendar year of the return's tax year prints no period; another year does.
      {"calendar", "010194", "123194", {{1, "old"}, {2, "old"}, {3, "old"}}, "old"},
      {"calendar_other", "010193", "123193", {{1, "1/1"}, {2, "12/31"}, {3, "93"}}, "12/93"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text starts with a comma because it continues the members of the state's JSON object;
    // the first case adds TVC entries "070194" and "063095".
    const std::string dates =
        std::string(R"(, "TVC": {"1": ")") + c.begins + R"(", "2": ")" + c.ends + R"("})";
    // A fresh run for each kind presets the fields again, so the checks for "old" catch a kind
    // that writes into the fields of another.
    const auto full = fields_after([] { TAXPERIOD(TaxPeriodKind::full); }, dates);
    for (const auto& [field, text] : c.fields) EXPECT_EQ(full[field], text) << field;
    EXPECT_EQ(full[4], "old");
    EXPECT_EQ(full[44], "old");
    const auto page1 = fields_after([] { TAXPERIOD(TaxPeriodKind::voucher_page1); }, dates);
    EXPECT_EQ(page1[44], c.voucher);
    EXPECT_EQ(page1[1], "old");
    const auto page2 = fields_after([] { TAXPERIOD(TaxPeriodKind::voucher_page2); }, dates);
    for (const int field : {4, 11, 18}) EXPECT_EQ(page2[field], c.voucher) << field;
    EXPECT_EQ(page2[44], "old");
  }
  // Dates hold two-digit years of the 1900s; a year from 2000 on would show three digits.
  EXPECT_EQ(tax_period_year(1995), "95");
  EXPECT_EQ(tax_period_year(2000), "100");
}

// The four operations differ in the answers they react to. MARKY knows Y, MARKYN also marks the
// second field for N, MARKYND adds N/A in the first field for D, and MARKYNO writes N/A for a
// blank answer too.
TEST_F(PageOperationsTest, AnswerMarks) {
  using Mark = void (*)(std::string_view, std::int16_t, std::int16_t, std::string_view);
  // MARKY takes one field, so this wrapper drops the second number to fit the common signature. It
  // captures nothing, which lets it convert to the plain function pointer in the table.
  const auto marky = [](std::string_view answer, std::int16_t a, std::int16_t,
                        std::string_view mark) { MARKY(answer, a, mark); };
  struct Case {
    const char* name;
    Mark mark;
    std::vector<std::string> y, n, d, blank;  // fields 1 and 2 after each answer
  };
  const Case cases[] = {
      {"MARKY", marky, {"X", "old"}, {"old", "old"}, {"old", "old"}, {"old", "old"}},
      {"MARKYN", MARKYN, {"X", "old"}, {"old", "X"}, {"old", "old"}, {"old", "old"}},
      {"MARKYND", MARKYND, {"X", "old"}, {"old", "X"}, {"N/A", "old"}, {"old", "old"}},
      {"MARKYNO", MARKYNO, {"X", "old"}, {"old", "X"}, {"N/A", "old"}, {"N/A", "old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& row :
         {std::pair{"Y", c.y}, std::pair{"N", c.n}, std::pair{"D", c.d}, std::pair{" ", c.blank}}) {
      const char* answer = row.first;
      const auto fields = fields_after([&] { c.mark(answer, 1, 2, "X"); });
      EXPECT_EQ((std::vector<std::string>{fields[1], fields[2]}), row.second) << answer;
    }
  }
  // A page's own mark goes into the first field only.
  const auto fields = fields_after([] {
    MARKYN("Y", 1, 2, " X");
    // The answer N puts a plain "X" into field 4, although the mark passed is " X".
    MARKYNO("N", 3, 4, " X");
  });
  EXPECT_EQ((std::vector<std::string>{fields[1], fields[2], fields[3], fields[4]}),
            (std::vector<std::string>{" X", "old", "old", "X"}));
}

// BOXCENTER fills texts shorter than two characters from the left with byte FF: an empty one gets
// two, "X" gets one, and longer ones stay. ZEROSHOW takes the leading 0 off a field's layout and
// leaves an empty layout empty.
TEST_F(PageOperationsTest, CheckBoxesCentredAndZeroLayouts) {
  std::vector<std::string> layouts;
  const auto fields = fields_after([&] {
    StateBlock& s = state();
    const char* values[] = {"", "X", "NA", "N/A", "ABCD"};
    for (int k = 0; k < 5; ++k) {
      s.FLDVAL(k + 1) = values[k];
      BOXCENTER(static_cast<std::int16_t>(k + 1));
    }
    s.FLDDEF(1) = std::string("0##,###");
    s.FLDDEF(2).clear();
    ZEROSHOW(1);
    ZEROSHOW(2);
    // The helper returns field values but no layouts, so these are copied while the program still
    // runs.
    layouts = {s.FLDDEF(1), s.FLDDEF(2)};
  });
  EXPECT_EQ((std::vector<std::string>(fields.begin() + 1, fields.begin() + 6)),
            (std::vector<std::string>{"\xFF\xFF", "\xFFX", "NA", "N/A", "ABCD"}));
  EXPECT_EQ(layouts, (std::vector<std::string>{"##,###", ""}));
}

// Lists 1 (one item), 2 (two items), 3 (two items) and 4 (one item with two amounts) of the
// return C:\CL00001F.
class NumberedListFieldTest : public PageOperationsTest {
 protected:
  void SetUp() override {
    PageOperationsTest::SetUp();
    // The first number links to the item's next record and 0 ends the list; the second is the
    // list. List 2 starts at record 2 (Wages), goes on to record 3 (Fees) and ends there. Links
    // count records from 1 in the order written, so a record put in between shifts the links and
    // the table below.
    write_records(dir_ / "CL00001F.OVF",
                  {list_entry(0, 1, "Rent", "1200"), list_entry(3, 2, "Wages", "100.4"),
                   list_entry(0, 2, "Fees", "50"), list_entry(5, 3, "A", "1"),
                   list_entry(0, 3, "B", "2"), list_entry(0, 4, "Salaries", "40", "60")});
    // Pairs of a list and its first record: list 3 begins at record 4, list 4 at record 6.
    write_file(dir_ / "CL00001F.LST", list_table({{1, 1}, {2, 2}, {3, 4}, {4, 6}}));
  }
  static std::string list_state(const std::string& extra = "") {
    return concat({R"(, "CLIENTBASE": "C:\\CL00001F", "STMTREF": "STMT 1     ")", extra});
  }
};

// Right-aligns an amount in its column. The text must be no longer than 13 characters, because the
// subtraction is unsigned.
std::string amount13(const std::string& text) {
  return std::string(13 - text.size(), ' ') + text;
}

std::string titles(const std::string& title1, const std::string& title2,
                   const std::string& heading) {
  return row(title1) + row(title2) + row("") + row(heading) + row(std::string(74, '-')) + row("");
}

// The Wages and Fees list in one amount column.
std::string wages_statement(const std::string& title1, const std::string& title2) {
  // A line is 30 columns of description, 31 blanks and 13 of amount, 74 together like the dashes
  // under the heading. Amounts print in whole units: 100.4 shows as "100." and the total as
  // "150.".
  const std::string run(31, ' ');
  return titles(title1, title2, concat({"Description", std::string(56, ' '), "Amount"})) +
         row(pad("Wages", 30) + run + amount13("100.")) +
         row(pad("Fees", 30) + run + amount13("50.")) +
         row(std::string(61, ' ') + std::string(13, '-')) +
         row(concat({"TOTAL", std::string(56, ' '), amount13("150.")})) +
         row(std::string(61, ' ') + std::string(13, '=')) + row("");
}

// A list of one item fits into the field itself; a longer one leaves the text of STMTREF there and
// prints a statement. LISTONLY touches no field and prints its statement when the answer is Y,
// even for the single item of list 4.
TEST_F(NumberedListFieldTest, ListsIntoFieldsAndStatements) {
  const auto fields = fields_after(
      [] {
        POPINP3();
        STMTOPEN();
        LISTFIELD(1, "Y", 1, "Form 990", "Line 1");          // one item: its description
        LISTFIELD(2, "Y", 2, "Form 990, Part I", "Line 8");  // two: STMTREF and a statement
        LISTFIELD(3, "N", 3, "Form 990", "Line 3");          // not in use
        LISTFIELD(5, "Y", 5, "Form 990", "Line 5");          // no items
        LISTONLY(3, " ", "Form 990", "Line 3");              // not in use
        // List 2 is printed a second time under other titles, so a list must be readable again
        // from its first record.
        LISTONLY(2, "Y", "Form 990, Part II", "Line 9");
        LISTONLY(4, "Y", "Form 990, Part II", "Line 43", "G&A");
        STMTCLOSE();
      },
      list_state());
  EXPECT_EQ((std::vector<std::string>(fields.begin() + 1, fields.begin() + 6)),
            (std::vector<std::string>{"Rent", "STMT 1     ", "old", "old", "old"}));
  // With two amounts the line is 30 + 11 + 13 + 7 + 13 = 74 columns, so the second amount stands
  // where a single one would.
  const std::string run(11, ' '), seven(7, ' ');
  // The three statements share one page header, with a blank line between them; the calls for
  // lists 1, 3 and 5 leave no trace in the file.
  EXPECT_EQ(
      file("ST1.PRT"),
      header(1) + wages_statement("Form 990, Part I", "Line 8") + row("") +
          wages_statement("Form 990, Part II", "Line 9") + row("") +
          titles("Form 990, Part II", "Line 43",
                 concat({"Description", std::string(37, ' '), "GNA", std::string(15, ' '),
                         "Expenses"})) +
          row(pad("Salaries", 30) + run + amount13("40.") + seven + amount13("60.")) +
          row(std::string(41, ' ') + std::string(13, '-') + seven + std::string(13, '-')) +
          row(concat({"TOTAL", std::string(36, ' '), amount13("40."), seven, amount13("60.")})) +
          row(std::string(41, ' ') + std::string(13, '=') + seven + std::string(13, '=')) +
          row(""));
}

TEST_F(PageOperationsTest, FlushStartsANewPageOnlyAfterLines) {
  registry_.add("FLUSH", [] { STMTFLUSH(); });
  write_file(dir_ / "ST1.PRT", "earlier\r\n");
  ASSERT_EQ(run("FLUSH", state_json(R"(, "LINECOUNT": {"1": 0})")), 0) << err_.str();
  EXPECT_EQ(file("ST1.PRT"), "earlier\r\n");
  // This run works on the file the first one left. The line count of 20 adds one form feed after
  // the old text, which shows that the channel appends.
  ASSERT_EQ(run("FLUSH", state_json(R"(, "LINECOUNT": {"1": 20})")), 0) << err_.str();
  EXPECT_EQ(file("ST1.PRT"), concat({"earlier\r\n", kFormFeed}));
  EXPECT_EQ(saved("LINECOUNT", "1"), "-");           // 0
  EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");  // closed again
}

// A state form's page, through the loader frame: its list statement and the flush at the end of
// the form go to channel 9, and the state forms renderer starts.
TEST_F(NumberedListFieldTest, AStateFormWritesOnChannelNine) {
  // Static storage lets kForms refer to kPages in a constant expression, and lets the program's
  // lambda use kForms without capturing it. The page 1 and form 990 here match PAGENO and FORMCODE
  // in the state below.
  static constexpr PageArm kPages[] = {{1, [] {
                                          POPINP3();
                                          STMTOPEN();
                                          LISTONLY(2, "Y", "Form 990", "Line 9");
                                          STMTCLOSE();
                                          STMTFLUSH();
                                        }}};
  static constexpr FormArm kForms[] = {{"990", kPages}};
  registry_.add("LOADER", [] { run_page_loader(kForms); });
  ASSERT_EQ(run("LOADER", state_json(list_state(R"(, "FORMCODE": "990", "PAGENO": 1,
      "FORMIDX": 1, "FORMTAB": {"bounds": [1, 1], "1": {"FMLOADER": -1}})"),
                                     1, 4, R"(, "9": {"CHFILE": "C:\\ST9.PRT", "CHWIDTH": 80,
      "CHPAGE": 3})")),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start LOADER\nnext Quobint.Exe\n");
  // Channel 9 starts with CHPAGE 3, hence header(3). The form feed at the end comes from
  // STMTFLUSH, called after STMTCLOSE.
  EXPECT_EQ(file("ST9.PRT"), header(3) + wages_statement("Form 990", "Line 9") + kFormFeed);
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));
  EXPECT_EQ(saved("CHANNEL"), "9");
  EXPECT_EQ(saved("LINECOUNT", "9"), "-");  // 0
}

}  // namespace
}  // namespace ts::testing
