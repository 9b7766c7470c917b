// The second set of fiduciary schedules (FIDSUP2) through whole runs of the command line with a
// program registered here; statement files compared byte for byte.
#include <string>
#include <utility>
#include <vector>

#include "common/state_block.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Text ending at column `column` after `text` (an amount placed by AMTATCOL).
std::string at(const std::string& text, const std::string& amount, std::size_t column) {
  return pad(text, column - amount.size()) + amount;
}

const std::string kRule = row(std::string(80, '-'));

// The title block of a schedule as STMTTITLE writes it on a page holding more than its header.
std::string title_block(const std::vector<std::string>& lines, bool separated = true) {
  std::string out = separated ? row("") : "";
  for (const std::string& l : lines) out += row(l);
  return out + kRule;
}

// The total block of an "other" schedule.
std::string other_totals(const std::string& total) {
  return row(blanks(64) + std::string(10, '-')) + row(pad("Total", 64) + total) +
         row(blanks(64) + std::string(10, '='));
}

class FiduciaryScheduleTest : public StatementRunTest {
 protected:
  // Runs FIDSUP2 for each (number, lines, item) on the return `members` with `lines` lines on the
  // page of channel 1.
  void write(std::vector<std::array<std::int16_t, 3>> calls, const std::string& members,
             int on_page, const std::string& channels = "") {
    registry_.add("FID2", [calls] {
      for (const auto& c : calls) FIDSUP2(c[0], c[1], c[2]);
    });
    ASSERT_EQ(run("FID2",
                  state_json(", \"LINECOUNT\": {\"1\": " + std::to_string(on_page) + "}" + members,
                             1, 1, channels)),
              0)
        << out_.str() << err_.str();
  }
};

TEST_F(FiduciaryScheduleTest, OtherSchedulesWriteTheirEntriesAndAlwaysATotal) {
  struct Case {
    std::int16_t number;
    std::int16_t item;
    std::string members;
    std::vector<std::string> title;
    std::vector<std::string> entries;
    std::string total;
  };
  const std::vector<Case> cases = {
      // Amounts in entries 3 and 7 only; a description without an amount is not written.
      {12,
       2,
       R"(, "TVE": {"9": "Not written", "11": "Rebates", "15": "  Scrap sales"},
           "TVD": {"1366": "1250", "1370": "-40.5"})",
       {"Schedule C #2", "Line 6 - Other Income", "",
        "Other Income                                                        Amount"},
       {at("Rebates", "1,250.", 74), at("Scrap sales", "-41.", 74)},
       "    1,210."},
      // An amount without a description is written with a blank description.
      {13,
       1,
       R"(, "TVD": {"1383": "7"})",
       {"Schedule C #1", "Line 37 - Other Costs", "",
        "Other Costs                                                         Amount"},
       {at("", "7.", 74)},
       "        7."},
      // No entry at all: the total block of 0 is still written.
      {15,
       3,
       "",
       {"Schedule E #3", "Line 18 - Other Expenses", "",
        "Other Expenses                                                      Amount"},
       {},
       "        0."},
      {16,
       1,
       R"(, "TVE": {"58": "Custom hire"}, "TVD": {"1413": "300"})",
       {"Schedule F #1", "Line 10 - Other Income", "",
        "Other Income                                                        Amount"},
       {at("Custom hire", "300.", 74)},
       "      300."},
      {17,
       1,
       R"(, "TVE": {"68": "Supplies"}, "TVD": {"1423": "55"})",
       {"Schedule F #1", "Line 34 - Other Expenses", "",
        "Other Expense                                                       Amount"},
       {at("Supplies", "55.", 74)},
       "       55."},
      // Form 4835 writes by description: TVE(75) and TVE(77) with TVC(280) and TVC(282), TVE(69)
      // with a blank amount; TVC(254) has no description.
      {18,
       4,
       R"(, "TVE": {"69": "Fencing", "75": "Seed", "77": "Fuel"},
           "TVC": {"254": "999", "280": "120", "281": "5", "282": "30"})",
       {"Form 4835 Farm Rental #4", "Line 30 - Other Expenses", "",
        "Other Expense                                                       Amount"},
       {pad("Fencing", 74), at("Seed", "120.", 74), at("Fuel", "30.", 74)},
       "      150."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    fs::remove(dir_ / "ST1.PRT");
    write({{c.number, 2, c.item}}, c.members, 10);
    std::string expected = row("") + title_block(c.title);
    for (const std::string& e : c.entries) expected += row(e);
    EXPECT_EQ(file("ST1.PRT"), expected + other_totals(c.total));
    EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");
  }
}

TEST_F(FiduciaryScheduleTest, WaiverReasonAndTheNumbersWithoutASchedule) {
  // 14 and 19 only open and close the channel: a page header on an empty page, nothing else.
  write({{14, 2, 0}, {24, 2, 0}, {19, 2, 0}},
        R"(, "TVH": {"158": "  Casualty in March", "159": "and the illness of the trustee"})", 0);
  EXPECT_EQ(file("ST1.PRT"), header(1) + row("") +
                                 title_block({"Form 2210 - Underpayment of Estimated Tax",
                                              "Reason for Requesting a Waiver"}) +
                                 row("  Casualty in March") +
                                 row("and the illness of the trustee"));
  EXPECT_EQ(saved("LINECOUNT", "1"), "13");
}

TEST_F(FiduciaryScheduleTest, ASchedulesFitTestAndItsOwnPageBreak) {
  const std::vector<std::string> title = {
      "Schedule C #1", "Line 6 - Other Income", "",
      "Other Income                                                        Amount"};
  std::string ten;
  std::string members = R"(, "TVE": {)";
  for (int k = 1; k <= 10; ++k) {
    members += concat(
        {k > 1 ? ", " : "", "\"", std::to_string(8 + k), "\": \"Item ", std::to_string(k), "\""});
  }
  members += R"(}, "TVD": {)";
  for (int k = 1; k <= 10; ++k)
    members += concat({k > 1 ? ", " : "", "\"", std::to_string(1363 + k), "\": \"1\""});
  members += "}";
  for (int k = 1; k <= 10; ++k) ten += row(at("Item " + std::to_string(k), "1.", 74));
  std::string fill;
  for (int l = 41; l <= 57; ++l) fill += "\r\n";
  // 40 + 10 + 8 = 58 lines do not fit: a new page; 40 + 9 + 8 = 57 do.
  write({{12, 10, 1}}, members, 40);
  EXPECT_EQ(file("ST1.PRT"), fill + row("") + footer(2) + kFormFeed + header(2) + row("") +
                                 title_block(title) + ten + other_totals("       10."));
  fs::remove(dir_ / "ST1.PRT");
  write({{12, 9, 1}}, members, 40);
  const std::string opening = row("") + title_block(title) + row(at("Item 1", "1.", 74));
  EXPECT_EQ(file("ST1.PRT").substr(0, opening.size()), opening);

  // A caller that counts too few lines: the 58th line breaks the page without the "Continued"
  // lines and the title block opens the next page.
  fs::remove(dir_ / "ST1.PRT");
  write({{12, 0, 1}}, members, 42);
  std::string expected = row("") + title_block(title);  // lines 43 to 49
  for (int k = 1; k <= 9; ++k) expected += row(at("Item " + std::to_string(k), "1.", 74));
  expected += row("") + footer(2) + kFormFeed + header(2) + title_block(title, false) +
              row(at("Item 10", "1.", 74)) + other_totals("       10.");
  EXPECT_EQ(file("ST1.PRT"), expected);
}

TEST_F(FiduciaryScheduleTest, AStateFormWritesOnChannelNine) {
  registry_.add("STATE2", [] { FIDSUP2(15, 1, 1); });
  ASSERT_EQ(run("STATE2", state_json(R"(, "FORMIDX": 1, "FORMTAB": {"bounds": [1, 1],
      "1": {"FMLOADER": -2}}, "TVE": {"39": "Repairs"}, "TVD": {"1394": "12"})",
                                     1, 1, R"(, "9": {"CHFILE": "C:\\ST9.PRT", "CHWIDTH": 74})")),
            0)
      << out_.str() << err_.str();
  EXPECT_FALSE(fs::exists(dir_ / "ST1.PRT"));
  const std::string nine = file("ST9.PRT");
  EXPECT_NE(nine.find(pad(at("Repairs", "12.", 74), 74) + "\r\n"), std::string::npos) << nine;
  EXPECT_EQ(nine.substr(0, 76), std::string(74, ' ') + "\r\n");
  EXPECT_EQ(saved("CHANNEL"), "9");
}

// ---- Schedule E page 2 continuation tables (slot 7) ----

// One Schedule K-1 received: its entity type and the values its type reads.
struct Received {
  std::string type;
  std::string name;
  std::string ein;
  std::string at_risk = "";
  std::string foreign = "";
  std::string participation = "Y";
  std::string amount_b = "";
  std::string flag_c = "";
};

// The layout of slot 7: the type, the three names, the numbers and flags of each type.
const std::vector<std::pair<std::string, int>> kLayout = {
    {"A,300", 1},  {"H,127", 73}, {"H,126", 73}, {"H,115", 73}, {"D,944", 15},
    {"D,945", 15}, {"D,903", 15}, {"D,904", 15}, {"D,857", 15}, {"A,187", 1},
    {"A,213", 1},  {"A,211", 1},  {"A,210", 1},  {"D,947", 15}, {"D,906", 15},
    {"D,865", 15}, {"A,266", 1},  {"A,271", 1},  {"A,262", 1},  {"X,2", 2}};

std::string layout_file() {
  int length = 0;
  std::string fields;
  for (const auto& [field, width] : kLayout) {
    length += width;
    fields += field + "\r\n";
  }
  return std::to_string(length) + "\r\n" + std::to_string(kLayout.size() - 1) + "\r\n" + fields;
}

std::string record(const Received& k) {
  const bool p = k.type == "P", e = k.type == "E", s = !p && !e;
  const auto pick = [](bool mine, const std::string& v) { return mine ? v : std::string("WRONG"); };
  const std::vector<std::string> values = {k.type,
                                           pick(p, k.name),
                                           pick(s, k.name),
                                           pick(e, k.name),
                                           pick(p, k.ein),
                                           p ? k.at_risk : "",
                                           pick(s, k.ein),
                                           s ? k.at_risk : "",
                                           pick(e, k.ein),
                                           k.foreign,
                                           p ? k.participation : "N",
                                           s ? k.participation : "N",
                                           e ? k.participation : "N",
                                           p ? k.amount_b : "",
                                           s ? k.amount_b : "",
                                           e ? k.amount_b : "",
                                           p ? k.flag_c : "",
                                           s ? k.flag_c : "",
                                           e ? k.flag_c : "",
                                           "\r\n"};
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) out += pad(values[i], kLayout[i].second);
  return out;
}

const std::string kSlot7 = R"(, "FILECOUNT": 7, "FILESLOT": 3,
    "FILETAB": {"7": {"FTLAYOUT": "K1R.LAY", "FTDATA": "K1R.DAT"}})";

const std::vector<std::string> kPart2Names = {
    "Schedule E page 2", "Part II, Partnerships / S-Corporation Information (Line A)",
    std::string(74, '-'),
    "|   |                               |(P)'ship  |For.|(d)Employer| At Risk?",
    "|27 |    (a) Name                   |(S) Corp  |Part|   ID #    | All|None"};
const std::vector<std::string> kPart2Amounts = {
    "Schedule E page 2", "Part II, Passive & Nonpassive Activities (Line A)", std::string(74, '-'),
    "|   |    PASSIVE ACTIVITIES       |         NONPASSIVE ACTIVITIES",
    "|   |(g)P'Loss (8582) |(h)P'Income|(i) NP'Loss|(j) Sec. 179 |(k) NP'Income"};
const std::vector<std::string> kPart3Names = {
    "Schedule E page 2", "Part III, Estate & Trust Data (Line A)", std::string(74, '-'),
    "|32 |  (a) Name                                       | (b) Empl. ID#"};
const std::vector<std::string> kPart3Amounts = {
    "Schedule E page 2", "Part III, Passive & Nonpassive Data (Line A)", std::string(74, '-'),
    "|   |  PASSIVE ACTIVITIES                 |   NONPASSIVE ACTIVITIES",
    "|   | (c)P'Ded/loss(8582)|(d) P'K-1 Income|(e)K-1 Ded/loss|(f)K-1 Oth.Inc."};

// A column of `width` holding an amount ("" for a zero, which AMTATCOL shows as blanks).
std::string col(const std::string& amount, std::size_t width) {
  return at("", amount, width);
}

class ContinuationTableTest : public FiduciaryScheduleTest {
 protected:
  void write_slot7(const std::vector<Received>& records, const std::string& tail = "") {
    write_file(dir_ / "K1R.LAY", layout_file());
    std::string data;
    for (const Received& r : records) data += record(r);
    write_file(dir_ / "K1R.DAT", data + tail);
  }
};

TEST_F(ContinuationTableTest, TablesListTheirGroupWithTheirOwnNumbers) {
  // Records P, E, S, P, blank type, E and half a record: Part II numbers P, S, P 1, 2, 3 and the
  // blank one (an "S") by the second counter, which the E records share.
  write_slot7({{"P", "ALPHA PARTNERS", "123456789", "", "2"},
               {"E", "ESTATE OF R ROE", "987654321"},
               {"S", "BETA CORP", "111111111", "X"},
               {"P", "GAMMA LP", "222222222", "Y", "1", "N"},
               {" ", "NO TYPE INC", "333333333"},
               {"E", "TRUST TWO", "4444"}},
              std::string(100, 'Z'));
  const std::string amounts = R"(, "AMOUNTS": {
      "3001": "-500", "3301": "200", "3701": "100",
      "3002": "700",
      "3003": "250.5", "3303": "-30",
      "3004": "-80",
      "3005": "10",
      "3006": "-60"})";
  write({{20, 4, 0}, {21, 4, 0}, {22, 2, 0}, {23, 2, 0}}, kSlot7 + amounts, 10);
  const std::string all = "   X     ", none = "        X";
  std::string expected =
      title_block(kPart2Names) +
      // a blank at-risk field is all at risk; the foreign mark of type P
      row("  1. " + pad("ALPHA PARTNERS", 33) + "   P" + blanks(7) + "X   " + " 12-3456789" + all) +
      row("  2. " + pad("BETA CORP", 33) + "   S" + blanks(7) + blanks(4) + " 11-1111111" + none) +
      row("  3. " + pad("GAMMA LP", 33) + "   P" + blanks(7) + blanks(4) + " 22-2222222" + none) +
      row("  2. " + pad("NO TYPE INC", 33) + "   S" + blanks(7) + blanks(4) + " 33-3333333" + all);
  expected += title_block(kPart2Amounts);
  // ALPHA: participation Y, B blank: nonpassive; -500 a nonpassive loss, 200 more income, 100
  // section 179. BETA: nonpassive 250.5 income, -30 a further loss. GAMMA: participation N:
  // passive loss 80. NO TYPE: participation Y: nonpassive income 10.
  expected +=
      row("  1. " + col("", 15) + col("", 13) + col("500.", 13) + col("100.", 13) +
          col("200.", 13)) +
      row("  2. " + col("", 15) + col("", 13) + col("30.", 13) + col("", 13) + col("251.", 13)) +
      row("  3. " + col("80.", 15) + col("", 13) + col("", 13) + col("", 13) + col("", 13)) +
      row("  2. " + col("", 15) + col("", 13) + col("", 13) + col("", 13) + col("10.", 13));
  const std::string rule2 =
      blanks(10) + "----------   ----------   ----------   ----------   ----------";
  expected +=
      row(rule2) +
      row(blanks(7) + col("80.", 13) + col("", 13) + col("530.", 13) + col("100.", 13) +
          col("461.", 13)) +
      row(std::string(rule2).replace(
          10, std::string::npos, "==========   ==========   ==========   ==========   =========="));
  expected += title_block(kPart3Names) + row("  1. " + pad("ESTATE OF R ROE", 52) + " 98-7654321") +
              row("  3. " + pad("TRUST TWO", 52) + blanks(6) + "44-44");
  expected += title_block(kPart3Amounts) +
              row("  1. " + col("", 18) + col("", 17) + col("", 17) + col("700.", 17)) +
              row("  3. " + col("", 18) + col("", 17) + col("60.", 17) + col("", 17));
  const std::string rule4 =
      blanks(13) + "----------       ----------       ----------       ----------";
  expected +=
      row(rule4) + row(blanks(6) + col("", 17) + col("", 17) + col("60.", 17) + col("700.", 17)) +
      row(std::string(rule4).replace(
          13, std::string::npos, "==========       ==========       ==========       =========="));
  EXPECT_EQ(file("ST1.PRT"), expected);
  EXPECT_EQ(saved("FILESLOT"), "3");
  EXPECT_EQ(saved("FILETAB", "7", "FTOPEN"), "-");
}

std::string continued() {
  return row(blanks(23) + "* Continued on Next Page *");
}

std::string number(int n) {
  const std::string digits = std::to_string(n);
  return blanks(3 - digits.size()) + digits + ". ";
}

TEST_F(ContinuationTableTest, ANamesTableGoesOnAfterExactly56Lines) {
  write_slot7({{"P", "ONE", "123456781"}, {"P", "TWO", "123456782"}, {"P", "THREE", "123456783"}});
  write({{20, 3, 0}}, kSlot7, 46);  // 46 + 3 + 6 + 1 fits; the third line is line 56
  std::string expected = title_block(kPart2Names);
  const char* names[] = {"ONE", "TWO", "THREE"};
  for (int k = 0; k < 3; ++k)
    expected += row(number(k + 1) + pad(names[k], 33) + "   P" + blanks(11) + " 12-345678" +
                    std::to_string(k + 1) + "   X     ");
  // The title block's separating line is the 58th: the page ends and the block opens the next.
  expected += continued() + row("") + row("") + footer(2) + kFormFeed + header(2) +
              title_block(kPart2Names, false);
  EXPECT_EQ(file("ST1.PRT"), expected);
}

TEST_F(ContinuationTableTest, AnAmountTableBreaksBeforeItsLastRecordAtLine55) {
  // 44 records: the next-to-last lands on line 55 of its page (55 - 43 + 44 = 56), so the
  // continuation line ends the page and the last record and the totals go to the next.
  write_slot7(std::vector<Received>(44, Received{"P", "SAME", "1"}));
  write({{21, 44, 0}}, kSlot7, 30);
  std::string expected;
  for (int l = 31; l <= 57; ++l) expected += "\r\n";
  expected += row("") + footer(2) + kFormFeed + header(2) + title_block(kPart2Amounts, false);
  for (int n = 1; n <= 43; ++n) expected += row(number(n));
  expected += continued() + "\r\n" + row("") + footer(3) + kFormFeed + header(3) +
              title_block(kPart2Amounts, false) + row(number(44)) +
              row(blanks(10) + "----------   ----------   ----------   ----------   ----------") +
              row("") +
              row(blanks(10) + "==========   ==========   ==========   ==========   ==========");
  EXPECT_EQ(file("ST1.PRT"), expected);
}

TEST_F(ContinuationTableTest, WithoutAFileOnlyTheTitle) {
  write({{22, 2, 0}}, kSlot7, 10);
  EXPECT_EQ(file("ST1.PRT"), title_block(kPart3Names));
  EXPECT_EQ(saved("FILESLOT"), "3");
}

TEST_F(ContinuationTableTest, TheCallersOwnK1RecordIsReadAgain) {
  write_slot7({{"P", "FIRST LP", "1"}, {"P", "SECOND LP", "2"}, {"P", "THIRD LP", "3"}});
  write({{20, 3, 0}}, R"(, "FILECOUNT": 7, "FILESLOT": 7,
      "FILETAB": {"7": {"FTLAYOUT": "K1R.LAY", "FTDATA": "K1R.DAT", "FTCURREC": 2}})",
        10);
  EXPECT_EQ(saved("FILESLOT"), "7");
  EXPECT_EQ(saved("FILETAB", "7", "FTOPEN"), "-1");
  EXPECT_EQ(saved("TVH", "127"), "SECOND LP");
}

}  // namespace
}  // namespace ts::testing
