// The Form 1041 line statements and the schedule of expenses allocable to tax-exempt income,
// through whole runs of the command line; statement files compared byte for byte.
#include <string>
#include <vector>

#include "common/state_block.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

const std::string kForm = "Form 1041 - Fiduciary Income Tax Return";

// Text ending at column `column` after `text` (the amount placed by AMTATCOL).
std::string at(const std::string& text, const std::string& amount, std::size_t column) {
  // The column counts from 1 and is where the amount's last character stands: "300." at column 57
  // pads the text to 53 and fills 54 to 57. The amount must not be longer than the column, because
  // the subtraction is unsigned.
  return pad(text, column - amount.size()) + amount;
}

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// The opening of a statement on a page that already holds more than its header: the writer's
// empty line, the title block's separating empty line, its lines and the rule.
std::string opening(const std::vector<std::string>& title) {
  // For a title of four lines this comes to seven: two empty lines, the title and the rule. The
  // line counts in the tests below rest on that number.
  std::string out = row("") + row("");
  for (const std::string& line : title) out += row(line);
  return out + row(std::string(80, '-'));
}

const std::vector<std::string> kInterestTitle = {
    kForm, "Line 1 - Interest Income", blanks(67) + "Federal",
    "Interest Source                      Type          Amount          Tax W/H"};
// The two rules cover columns 48 to 57 and 65 to 74, the places of the two totals.
const std::string kInterestRule =
    blanks(47) + std::string(10, '-') + blanks(7) + std::string(10, '-');
const std::string kInterestDouble =
    blanks(47) + std::string(10, '=') + blanks(7) + std::string(10, '=');

// Turns a statement number into a whole run: write registers a program that calls FIDSUP1, puts
// the wanted members into the state file and runs it. The tests then compare ST1.PRT with text
// built from the same layout helpers.
class FiduciaryStatementTest : public StatementRunTest {
 protected:
  // Runs FIDSUP1 for each number on the return `members` with `lines` lines on the page.
  void write(std::vector<std::int16_t> numbers, const std::string& members, int lines,
             const std::string& channels = "") {
    // The numbers are captured by value because the program stays in the registry after write has
    // returned. A later call of write registers FID anew with its own numbers.
    registry_.add("FID", [numbers] {
      for (std::int16_t n : numbers) FIDSUP1(n);
    });
    // The line count given here decides how the page begins: 0 brings a page header, while a
    // larger count stands for a page already in use.
    ASSERT_EQ(
        run("FID", state_json(", \"LINECOUNT\": {\"1\": " + std::to_string(lines) + "}" + members,
                              1, 1, channels)),
        0)
        << out_.str() << err_.str();
  }
};

TEST_F(FiduciaryStatementTest, InterestEntriesKeepTheirOwnIndex) {
  // Entry 2 has no description: its amount is not counted, and entry 3 keeps its own type.
  write({1}, R"(, "TVH": {"5": "First National Bank", "7": "Savings"},
      "TVA": {"18": "I", "19": "X", "20": "T"},
      "TVD": {"8": "1250.50", "9": "125", "10": "999", "11": "9", "12": "300"})",
        10);
  // Entry k takes its description from TVH(4+k), its type from TVA(17+k) and its amounts from
  // TVD(6+2k) and TVD(7+2k). Entry 3 therefore reads TVH(7), TVA(20) and TVD(12). The total 1,551
  // is 1,251 plus 300; the 999 and the 9 of entry 2 are in neither total.
  EXPECT_EQ(file("ST1.PRT"),
            opening(kInterestTitle) +
                row(at(at("First National Bank" + blanks(19) + "I", "1,251.", 57), "125.", 80)) +
                row(at("Savings" + blanks(31) + "T", "300.", 57)) + row(kInterestRule) +
                row(pad("Total", 47) + "    1,551." + blanks(7) + "      125.") +
                row(kInterestDouble));
  EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");
  // Ten lines before, then seven of the opening, two entries and three lines of totals make 22.
  EXPECT_EQ(saved("LINECOUNT", "1"), "22");
}

TEST_F(FiduciaryStatementTest, OtherStatementsLayouts) {
  // Six groups of seven dashes with one blank between them, starting at column 28.
  const std::string dividends_rule = [] {
    std::string r = blanks(27);
    for (int g = 0; g < 6; ++g) r += (g ? " " : "") + std::string(7, '-');
    return r;
  }();
  // The title goes through opening and the body follows line by line; both are written without
  // padding, which row adds.
  struct Case {
    std::int16_t number;
    std::string members;
    std::vector<std::string> title;
    std::vector<std::string> body;
  };
  // The headings of statements 5 and 4 have seven dashes on the left, that of statement 8 has six.
  // The files are compared byte for byte, so the two texts must stay apart.
  const std::string alloc_a = blanks(39) + "-------Tax-Exempt Allocation-------";
  const std::string alloc_b = blanks(39) + "------Tax-Exempt Allocation-------";
  // Builds the three closing lines, with totals in columns 36 to 45, 51 to 60 and 65 to 74. The
  // arguments must come already padded to ten characters.
  const auto totals3 = [](const std::string& a, const std::string& b, const std::string& c) {
    return std::vector<std::string>{blanks(35) + std::string(10, '-') + blanks(5) +
                                        std::string(10, '-') + blanks(4) + std::string(10, '-'),
                                    pad("Total", 35) + a + blanks(5) + b + blanks(4) + c,
                                    blanks(35) + std::string(10, '=') + blanks(5) +
                                        std::string(10, '=') + blanks(4) + std::string(10, '=')};
  };
  // The order of this list matters, because the code after it adds lines to cases[2] and cases[4]
  // by position; these are statements 5 and 8.
  std::vector<Case> cases = {
      // Only the federal exempt column holds an amount: the totals are still written.
      {2,
       R"(, "TVG": {"1": "Acme Fund"}, "TVD": {"1459": "40"})",
       {kForm, "Line 2 - Dividend Income",
        "                           Gross   Capital  Non-     Fed.   State    Fed.",
        "Dividend Source            Amount   Gain   Taxable  Exempt  Exempt   W/H "},
       {pad("Acme Fund", 26) + "      0.      0.      0.     40.      0.      0.", dividends_rule,
        pad("Total", 26) + "      0.      0.      0.     40.      0.      0.",
        std::string(dividends_rule)
            .replace(27, std::string::npos,
                     [&] {
                       // Keeps the 27 leading blanks of the dashed rule and puts the same six
                       // groups in "=" after them.
                       std::string r;
                       for (int g = 0; g < 6; ++g) r += (g ? " " : "") + std::string(7, '=');
                       return r;
                     }())}},
      {3,
       R"(, "TVH": {"66": "Royalties"}, "TVA": {"79": "R"}, "TVD": {"369": "-75"})",
       {kForm, "Line 8 - Other Income", "",
        "Other Income Source                             Type                Amount"},
       {at("Royalties" + blanks(40) + "R", "-75.", 80), blanks(64) + std::string(10, '-'),
        pad("Total", 64) + "      -75.", blanks(64) + std::string(10, '=')}},
      // The fifteenth tax entry takes its description from TVG(176).
      {5,
       R"(, "TVG": {"176": "Property tax"}, "TVA": {"124": "P"},
           "TVD": {"472": "100", "473": "", "474": "20"})",
       {kForm, "Line 11 - Taxes", alloc_a,
        "Tax Expense                Type        Direct      Allocable Non-Allocable"},
       {at(at("Property tax" + blanks(16) + "P", "100.", 45), "20.", 80)}},
      // No entry: empty lines and title only.
      {4,
       "",
       {kForm, "Line 10 - Interest", alloc_a,
        "Interest Expense           Type        Direct      Allocable Non-Allocable"},
       {}},
      // The net operating loss deduction alone.
      {8,
       R"(, "TVD": {"4": "5000"})",
       {kForm, "Line 15a - Other deductions NOT subject to the 2% floor", alloc_b,
        "Misc. Item. Ded. NOT subj. to 2%       Direct     Allocable Non-Allocable"},
       {}},
  };
  cases[2].body.insert(cases[2].body.end(), {});
  // Direct 100 and non-allocable 20 come from TVD(472) and TVD(474); the empty TVD(473) between
  // them counts as 0.
  for (const std::string& l : totals3("      100.", "        0.", "       20."))
    cases[2].body.push_back(l);
  // The deduction has no entry of its own in the list, yet it gets a line and is counted in the
  // non-allocable total, so the totals are written as well. Statement 4, with nothing to show,
  // gets none.
  cases[4].body.push_back(at("Net Operating Loss Deduction", "5,000.", 80));
  for (const std::string& l : totals3("        0.", "        0.", "    5,000."))
    cases[4].body.push_back(l);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Removes the file of the previous case, so that the comparison sees one statement alone.
    fs::remove(dir_ / "ST1.PRT");
    write({c.number}, c.members, 10);
    std::string expected = opening(c.title);
    for (const std::string& l : c.body) expected += row(l);
    EXPECT_EQ(file("ST1.PRT"), expected);
  }
}

// The limit is tried from both sides: with 48 lines used the statement still begins on the page,
// with 49 it moves to the next one.
TEST_F(FiduciaryStatementTest, AStatementNeedsNineLinesOfRoom) {
  const std::string members =
      R"(, "TVH": {"65": "Rent"}, "TVA": {"78": "R"}, "TVD": {"368": "10"})";
  const std::vector<std::string> title = {
      kForm, "Line 8 - Other Income", "",
      "Other Income Source                             Type                Amount"};
  const std::string body =
      row(at("Rent" + blanks(45) + "R", "10.", 80)) + row(blanks(64) + std::string(10, '-')) +
      row(pad("Total", 64) + "       10.") + row(blanks(64) + std::string(10, '='));
  std::string fresh;  // the title block at the top of a page: no separating empty line
  for (const std::string& line : title) fresh += row(line);
  fresh += row(std::string(80, '-'));
  // 48 + 9 = 57: the statement starts on the same page; its total line is the page's 58th.
  write({3}, members, 48);
  EXPECT_EQ(file("ST1.PRT"),
            opening(title) + row(at("Rent" + blanks(45) + "R", "10.", 80)) +
                row(blanks(64) + std::string(10, '-')) + row(pad("Total", 64) + "       10.") +
                row("") + row(blanks(28) + "**** Continued ****") + row("") + footer(2) +
                kFormFeed + header(2) + fresh + row(blanks(64) + std::string(10, '=')));
  fs::remove(dir_ / "ST1.PRT");
  // 49 plus 9 is 58, one more than the 57 allowed.
  write({3}, members, 49);
  std::string fill;
  for (int line = 50; line <= 57; ++line) fill += "\r\n";
  // Nothing of the statement has been written before this break, so there is no "Continued" line,
  // and the opening keeps both its empty lines below the new header.
  EXPECT_EQ(file("ST1.PRT"),
            fill + row("") + footer(2) + kFormFeed + header(2) + opening(title) + body);
}

TEST_F(FiduciaryStatementTest, ALongStatementContinuesWithItsTitleBlock) {
  std::string members = R"(, "TVH": {)";
  std::string types, amounts;
  // Entry k gets the description TVH(4+k) and the amount TVD(6+2k), so the twenty entries fill TVH
  // 5 to 24 and the even cells of TVD from 8 to 46.
  for (int k = 1; k <= 20; ++k) {
    members +=
        (k > 1 ? ", \"" : "\"") + std::to_string(4 + k) + "\": \"Bank " + std::to_string(k) + "\"";
    amounts += (k > 1 ? ", \"" : "\"") + std::to_string(6 + 2 * k) + "\": \"1\"";
  }
  members += "}, \"TVD\": {" + amounts + "}";
  write({1}, members, 40);
  std::string expected = opening(kInterestTitle);  // lines 41 to 47
  const auto bank = [](int k) { return row(at("Bank " + std::to_string(k), "1.", 57)); };
  for (int k = 1; k <= 10; ++k) expected += bank(k);  // lines 48 to 57
  // The eleventh entry is the page's 58th line; it is still printed on the old page, and the break
  // follows it.
  expected += bank(11) + row("") + row(blanks(28) + "**** Continued ****") + row("") + footer(2) +
              kFormFeed + header(2);
  for (const std::string& line : kInterestTitle) expected += row(line);
  expected += row(std::string(80, '-'));
  for (int k = 12; k <= 20; ++k) expected += bank(k);
  // The total covers the entries of both pages: twenty times 1.
  expected += row(kInterestRule) + row(pad("Total", 47) + "       20." + blanks(7) + "        0.") +
              row(kInterestDouble);
  EXPECT_EQ(file("ST1.PRT"), expected);
}

TEST_F(FiduciaryStatementTest, NumbersWithoutAStatementOnlyOpenAndClose) {
  write({0, 11}, "", 0);
  EXPECT_EQ(file("ST1.PRT"), header(1));
  EXPECT_EQ(saved("LINECOUNT", "1"), "6");
}

TEST_F(FiduciaryStatementTest, AStateFormWritesOnChannelNineToChannelOnesEdge) {
  // The form entry chosen by FORMIDX has FMLOADER -2, which sends the statement to channel 9,
  // whose own file, width and line count are given in the state.
  registry_.add("FID", [] { FIDSUP1(3); });
  ASSERT_EQ(run("FID", state_json(R"(, "TVH": {"65": "Rent"}, "TVD": {"368": "10"},
      "FORMTAB": {"bounds": [0, 1], "1": {"FMLOADER": -2}}, "FORMIDX": 1,
      "LINECOUNT": {"1": 0, "9": 10})",
                                  1, 1, R"(, "9": {"CHFILE": "C:\\ST9.PRT", "CHWIDTH": 90})")),
            0)
      << out_.str() << err_.str();
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));
  // Channel 9 is 90 columns wide: the rows and the dashed rule grow to 90, while the amounts stay
  // at the columns they have on an 80-column page.
  const auto r90 = [](const std::string& text) { return row(text, 90); };
  EXPECT_EQ(file("ST9.PRT"),
            r90("") + r90("") + r90(kForm) + r90("Line 8 - Other Income") + r90("") +
                r90("Other Income Source                             Type                Amount") +
                r90(std::string(90, '-')) + r90(at("Rent", "10.", 80)) +
                r90(blanks(64) + std::string(10, '-')) + r90(pad("Total", 64) + "       10.") +
                r90(blanks(64) + std::string(10, '=')));
  // The channel number is left at 9 after the statement, not put back to 1.
  EXPECT_EQ(saved("CHANNEL"), "9");
}

TEST_F(FiduciaryStatementTest, AStateReturnPartNeverBreaksAStatement) {
  std::string members = R"(, "STATECODE": "NY", "TVH": {)";
  for (int k = 1; k <= 20; ++k)
    members +=
        (k > 1 ? ", \"" : "\"") + std::to_string(4 + k) + "\": \"Bank " + std::to_string(k) + "\"";
  members += "}";
  write({1}, members, 40);
  const std::string text = file("ST1.PRT");
  EXPECT_EQ(text.find("Continued"), std::string::npos);
  // With an empty amount, at just pads the text to column 57.
  EXPECT_NE(text.find(row(at("Bank 20", "", 57))), std::string::npos);
  // Only the title block's lines are counted.
  EXPECT_EQ(saved("LINECOUNT", "1"), "46");
}

// Checks the gross income that FVORN36 returns. An entered text in TVD(3) wins over the computed
// sum, even when it is negative or not a number; an empty one or one with a leading blank leads to
// the sum over AMOUNTS.
TEST(GrossIncomeTest, EnteredOrComputed) {
  struct Case {
    const char* entered;
    const char* flag;
    std::vector<std::pair<int, double>> cells;
    double total;
  };
  // With the flag "Y", cell 7 is counted, but not below 0; with "N" it is left out. The last case
  // adds six plain cells, 1 to 6, making 21, and then five differences, such as cell 8 less cell
  // 776, which is 100 less 30. Their sum is 181.
  const Case cases[] = {
      {"12000", " ", {{4, 100}}, 12000},
      {"-5", " ", {{4, 100}}, -5},         // taken as entered
      {"abc", " ", {{4, 100}}, 0},         // not a number
      {" 12000", " ", {{4, 100}}, 100},    // a leading blank: computed
      {"", " ", {{10, -500}, {4, 1}}, 1},  // a negative ordinary gain counts as 0
      {"", " ", {{10, 500}}, 500},
      {"", "Y", {{7, -300}}, 0},
      {"", "Y", {{7, 300}}, 300},
      {"", "N", {{7, 300}}, 0},
      {"", " ", {}, 0},
      {"",
       " ",
       {{4, 1},
        {5, 2},
        {6, 3},
        {9, 4},
        {11, 5},
        {2129, 6},
        {8, 100},
        {776, 30},
        {4031, 10},
        {4032, 1},
        {4026, 20},
        {2475, 2},
        {4028, 30},
        {4027, 3},
        {4029, 40},
        {4030, 4}},
       21 + 70 + 9 + 18 + 27 + 36},
  };
  for (const Case& c : cases) {
    // The state block is shared by the whole process, so cells of the case before would otherwise
    // be added to this one.
    reset_state();
    state().TVD(3) = c.entered;
    state().TVA(134) = c.flag;
    for (auto [cell, value] : c.cells) state().AMOUNTS(cell) = Amount::from_double(value);
    // Starts at a value that no case expects, so a result that was added to or never set shows up.
    Amount total(77);
    FVORN36(total);
    EXPECT_EQ(total, Amount::from_double(c.total)) << c.entered << " " << c.flag;
  }
  // Leaves an empty block to the tests that run after this one.
  reset_state();
}

class TaxExemptScheduleTest : public FiduciaryStatementTest {};

// The ratio is the tax-exempt income in cell 2129 over the entered gross income, 1,000 / 4,000 =
// 0.2500. The exempt amounts are read from their own cells and not worked out from the ratio, as
// Taxes shows: 90 exempt of a whole of 60. The taxable column is the whole less the exempt part,
// such as 300 less 75 is 225 for a plain difference, and it does not go below 0.
TEST_F(TaxExemptScheduleTest, ExpensesAllocatedByTheRatio) {
  write({10}, R"(, "TVD": {"3": "4000"},
      "AMOUNTS": {"2129": "1000", "777": "600", "778": "50", "780": "25", "2259": "100",
                  "2474": "20", "887": "300", "2131": "75", "2133": "10", "2250": "40",
                  "2135": "90", "2251": "60", "2143": "5", "2255": "105", "48": "15"})",
        10);
  // Right-aligns a number in nine columns; the text must not be longer than nine characters, as
  // the subtraction is unsigned.
  const auto f9 = [](const std::string& v) { return blanks(9 - v.size()) + v; };
  const auto exp_row = [&](const std::string& label, const std::string& exempt,
                           const std::string& taxable) {
    // The widths 25, 6, 8, 9, 10 and 9 add up to 67, the length of the dashed rule above the rows.
    return row(pad(label, 25) + "0.2500" + blanks(8) + f9(exempt) + blanks(10) + f9(taxable));
  };
  std::string expected =
      row("") + row(blanks(11) + "Schedule of Expenses Allocable to Tax-Exempt Income") + row("") +
      row("Tax-Exempt Interest from K1:" + f9("600")) +
      row("Other Income from K1       :" + f9("50")) +
      row("Interest Expense from K1   :" + f9("25")) +
      row("Non-Tax. Divs. & Fed. Exmpt:" + f9("120")) + row("") +
      row("Tax-Exempt Income   :" + f9("1,000")) + row("------------------------------  = 0.2500") +
      row("Gross Income        :" + f9("4,000")) + row("") + row("") +
      row("Expenses Allocable to   Percent  Amount Allocated  Amount Allocated") +
      row(" Tax-Exempt Income      from #1   to Tax-Exempt       to Taxable") +
      row(std::string(67, '-')) + exp_row("Investment Interest", "75", "300") +
      exp_row("Other Interest", "10", "30") +
      // More exempt than the whole: nothing taxable.
      exp_row("Taxes", "90", "0") + exp_row("State Taxes", "0", "0") +
      exp_row("Fiduciary Fees", "0", "0") + exp_row("Attorney Fees", "0", "0") +
      row("Line 15a-Other Expenses  ") + exp_row("  Without NOL", "5", "100") +
      exp_row("Line 15b-Other Expenses", "0", "0") +
      row(blanks(36) + std::string(12, '=') + blanks(7) + std::string(12, '=')) +
      row(blanks(38) + "       180" + blanks(9) + "       430") + row("") + row("") + row("") +
      row("Expenses Directly Allocated to Tax-Exempt Interest") +
      row("Plus Amount Allocated to Charitable Contributions") + row(std::string(50, '-')) +
      row(f9("180") + " + " + f9("15") + " = " + f9("195")) + row("") + row("") +
      row("Tax-Exempt Income to Schedule B  ") + row(std::string(33, '-')) +
      row(f9("1,000") + " - " + f9("195") + " = " + f9("805"));
  // The schedule ends with eight empty lines, which belong to the byte-for-byte comparison.
  for (int i = 0; i < 8; ++i) expected += row("");
  EXPECT_EQ(file("ST1.PRT"), expected);
  EXPECT_EQ(saved("LINECOUNT", "1"), "55");
}

TEST_F(TaxExemptScheduleTest, ZeroNegativeIncomeAndZeroGrossIncome) {
  write({10}, R"(, "AMOUNTS": {"777": "600", "2250": "40"})", 10);
  // Without tax-exempt income in cell 2129 the schedule is skipped, although other cells of it
  // hold amounts, and the line count stays at 10.
  EXPECT_EQ(file("ST1.PRT"), "");  // opened and closed, nothing written
  EXPECT_EQ(saved("LINECOUNT", "1"), "10");

  // Gross income 0 (the entered value): the ratio is 0; negative tax-exempt income is written.
  fs::remove(dir_ / "ST1.PRT");
  // An entered "0" counts as an entry, so the gross income is 0 and the ratio must be set to 0
  // without a division. The income of -250 shows that zero alone skips the schedule, not a value
  // below it.
  write({10}, R"(, "TVD": {"3": "0"}, "AMOUNTS": {"2129": "-250"})", 10);
  const std::string text = file("ST1.PRT");
  EXPECT_NE(text.find(row("------------------------------  = 0.0000")), std::string::npos);
  EXPECT_NE(text.find(row("Tax-Exempt Income   :     -250")), std::string::npos);
  EXPECT_NE(text.find(row(pad("Taxes", 25) + "0.0000" + blanks(8) + "        0" + blanks(10) +
                          "        0")),
            std::string::npos);
  EXPECT_EQ(saved("LINECOUNT", "1"), "55");
}

}  // namespace
}  // namespace ts::testing
