// The per-client transfer: a Form 990-family client through ROSTENB (last year's random file
// made by the test, no list index), a client whose data file is gone through a program that
// calls XFERCLIENT itself, and the Form 990 carryover text through a program that maps a return.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/strings.h"
#include "programs/transfer/rostenb.h"
#include "tests/transfer/transfer_definitions.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/client_transfer/client_transfer.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

using testing::dos_lines;
using testing::kTransferState;
using testing::transfer_keys;

class XferClientTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    fs::create_directories(c("QRX93"));
    fs::create_directories(c("TAX94"));
  }
};

std::string padded(const std::string& text, std::size_t width) {
  std::string out = text;
  out.resize(width, ' ');
  return out;
}

// Last year's sequential data file: each of the `fields` items on a line of its own (an empty
// line is an empty item), the name first, then the list entries given.
std::string data_file(const std::map<int, std::string>& items, int fields,
                      const std::vector<std::string>& lists = {}) {
  std::vector<std::string> out;
  for (int k = 1; k <= fields; ++k) {
    const auto it = items.find(k);
    out.push_back(it == items.end() ? "" : it->second);
  }
  if (!lists.empty()) {
    out.emplace_back("0");  // the item after the fields, not interpreted
    out.insert(out.end(), lists.begin(), lists.end());
  }
  return dos_lines(out);
}

// A new return data file of five forms and TVA to TVH: the 12 header lines (values by line
// number), the present flag of each form, and the values of each type up to its last used one.
std::string return_file(const std::map<int, std::string>& header, const std::string& present,
                        const std::vector<std::vector<std::string>>& values) {
  std::vector<std::string> out;
  for (int line = 1; line <= 12; ++line) {
    const auto it = header.find(line);
    out.push_back(padded(it == header.end() ? "" : it->second, 37));
  }
  out.emplace_back(" 5 ");
  for (const char flag : present) {
    out.emplace_back(flag == '+' ? "\xFB" : " ");
    out.emplace_back(" ");
  }
  out.emplace_back("1");
  out.emplace_back("0");
  for (const auto& type : values) out.push_back(concat({" ", std::to_string(type.size()), " "}));
  for (const auto& type : values) out.insert(out.end(), type.begin(), type.end());
  out.emplace_back(" 1 ");
  out.emplace_back("STARTINGNUMBERSHERE");
  out.emplace_back(" 0 ");
  return dos_lines(out);
}

TEST_F(XferClientTest, EachReturnTypeMappedAndConverted) {
  for (const char type : {'C', 'S', 'P', 'F', 'B'}) testing::write_type_definitions(c(), type);
  // Form 1120: the dates (the beginning date's row first), the name, the organisation code
  // upper-cased first, fields 631 and 637 as their absolute values, 636 positive (dropped, form
  // 4 unmarked), a value beginning with a blank (placed, form 5 unmarked, and not counted by the
  // last-used count), and a list row of a list in use (form 3 and flag A 1).
  testing_files::write_file(
      c("QRXPYC94.DAT"),
      dos_lines({"9", "3,C,1,0,0,1", "2,H,1,0,0,1", "3,C,2,0,0,1", "140,B,1,0,0,2", "631,D,3,0,0,2",
                 "637,D,4,0,0,2", "636,D,5,0,0,4", "4,G,1,0,0,5", "0,A,1,6,7,3"}));
  testing_files::write_file(
      c("QRX93/9300002C.QRX"),
      data_file({{1, "ACME CORP"},
                 {2, "ACME CORPORATION"},
                 {3, "123193"},
                 {4, "\" LEAD\""},
                 {140, "b"},
                 {631, "-2500"},
                 {636, "2500"},
                 {637, "-7"}},
                643, {"0,0,0", "0,0,0", "0,0,0", "0,0,0", "0,0,0", "3,100,0"}));
  // Form 1120S: the organisation code, the dashes of field 563, a row of type X placing nothing.
  testing_files::write_file(c("QRXPYS94.DAT"), dos_lines({"4", "2,H,1,0,0,1", "70,A,2,0,0,2",
                                                          "563,D,1,0,0,2", "5,X,1,0,0,4"}));
  testing_files::write_file(
      c("QRX93/9300003S.QRX"),
      data_file({{1, "BETA INC"}, {2, "BETA INCORPORATED"}, {5, "x"}, {70, "c"}, {563, "12-345"}},
                563));
  // Form 1065: field 20 by its exact code, field 262 compared exactly ("n" stays), dashes.
  testing_files::write_file(c("QRXPYP94.DAT"), dos_lines({"4", "2,H,1,0,0,1", "20,A,2,0,0,2",
                                                          "262,A,3,0,0,2", "557,D,1,0,0,2"}));
  testing_files::write_file(
      c("QRX93/9300004P.QRX"),
      data_file(
          {{1, "GAMMA LP"}, {2, "GAMMA PARTNERS"}, {20, "2"}, {262, "n"}, {557, "98-7654321"}},
          557));
  // Form 1041: field 549 through fields 101 to 140, each step rounded halves to even (1000.5,
  // 799.5 and 800.5 all round down here); 553 positive dropped, 554 negative kept.
  testing_files::write_file(c("QRXPYF94.DAT"), dos_lines({"4", "2,H,1,0,0,1", "549,D,1,0,0,2",
                                                          "553,D,2,0,0,3", "554,D,3,0,0,4"}));
  testing_files::write_file(c("QRX93/9300005F.QRX"), data_file({{1, "DELTA TRUST"},
                                                                {2, "DELTA FAMILY TRUST"},
                                                                {101, ".5"},
                                                                {102, "200.5"},
                                                                {107, ".5"},
                                                                {549, "1000"},
                                                                {553, "150"},
                                                                {554, "-150"}},
                                                               554));
  // Form 5500: codes for non-empty fields 939 and 591, an empty 940 left empty, field 6 cleaned.
  testing_files::write_file(c("QRXPYB94.DAT"),
                            dos_lines({"5", "2,H,1,0,0,1", "939,A,2,0,0,2", "940,A,3,0,0,3",
                                       "591,E,1,0,0,2", "6,D,1,0,0,2"}));
  testing_files::write_file(c("QRX93/9300006B.QRX"), data_file({{1, "EPSILON PLAN"},
                                                                {2, "EPSILON PENSION PLAN"},
                                                                {6, "\"-$1,234.50-\""},
                                                                {591, "yes"},
                                                                {939, "x"}},
                                                               939));
  ASSERT_EQ(run(ROSTENB_main, kTransferState,
                {"--keys",
                 "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}{Esc}{Enter}"
                 "{F10}{Wait 10}n{Esc}{Esc}"}),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");

  const std::string rethdr = "QRX RETURN 1994";
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000002C")),
            return_file({{1, rethdr}, {2, "ACME CORPORATION"}, {3, "ACME CORPORATION"}, {11, "A"}},
                        "+++  ",
                        {{"Y"},
                         {"A"},
                         {"010194", "123194"},
                         {"", "", "2500", "7"},
                         {},
                         {},
                         {},
                         {"ACME CORPORATION"}}));
  EXPECT_EQ(
      testing_files::read_file(c("TAX94/4000003S")),
      return_file({{1, rethdr}, {2, "BETA INCORPORATED"}, {3, "BETA INCORPORATED"}, {12, "12345"}},
                  "++   ", {{"", "O"}, {}, {}, {"12345"}, {}, {}, {}, {"BETA INCORPORATED"}}));
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000004P")),
            return_file(
                {{1, rethdr}, {2, "GAMMA PARTNERS"}, {3, "GAMMA PARTNERS"}, {12, "987654321"}},
                "++   ", {{"", "A", "n"}, {}, {}, {"987654321"}, {}, {}, {}, {"GAMMA PARTNERS"}}));
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000005F")),
            return_file({{1, rethdr}, {2, "DELTA FAMILY TRUST"}, {12, "800"}}, "++ + ",
                        {{}, {}, {}, {"800", "", "-150"}, {}, {}, {}, {"DELTA FAMILY TRUST"}}));
  EXPECT_EQ(
      testing_files::read_file(c("TAX94/4000006B")),
      return_file(
          {{1, rethdr}, {2, "EPSILON PENSION PLAN"}, {3, "EPSILON PENSION PLAN"}, {12, "-1234.50"}},
          "++   ", {{"", "1"}, {}, {}, {"-1234.50"}, {"D"}, {}, {}, {"EPSILON PENSION PLAN"}}));
}

TEST_F(XferClientTest, Form990ClientWithFlagRangesAndNoListIndex) {
  // Last year's fields: 2 the name, 480 (in the range 471 to 502 of flag A 12) "X", 530 (range
  // 530 to 569, flag A 17) blank; the file ends at 480, so field 9999 is beyond it. There is no
  // ".LST": the list table is empty.
  std::string records(480 * 60, ' ');
  records.replace(0, 16, "OMEGA FOUNDATION");
  records.replace(60, 20, "  OMEGA FDN OF TEXAS");
  records.replace(479 * 60, 3, " X ");
  testing_files::write_file(c("QRX93/9300007N.QRX"), records);
  testing::write_type_definitions(c(), 'N', "20,5,5,5,5,5,5,5");
  testing_files::write_file(c("QRXPYN94.DAT"), dos_lines({"4", "2,H,1,0,0,1", "480,B,1,0,0,2",
                                                          "530,D,2,0,0,3", "9999,D,3,0,0,4"}));
  ASSERT_EQ(run(ROSTENB_main, kTransferState, {"--keys", transfer_keys(1)}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "start T\nnext MAIN\n");

  std::vector<std::string> flags(12, "");
  flags[11] = "Y";  // A 12 from field 480
  const std::string name = "OMEGA FDN OF TEXAS";
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000007N")),
            return_file({{1, "QRX RETURN 1994"}, {2, name}, {3, name}, {11, "X"}}, "++   ",
                        {flags, {"X"}, {}, {}, {}, {}, {}, {name}}));
}

TEST_F(XferClientTest, Form990CarryoverTextForTheDepreciationCarry) {
  // Cell 401 of the Form 990 calculations is last year's Section 179 carryover (field 2247 when
  // nothing limits it); its text goes to PYFIELDS(10), a 40-character text, whatever its value,
  // zero included.
  struct Case {
    std::string carryover;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"1234.5", "1234.5"}, {"", "0"}, {"-20", "-20"}, {"0.25", ".25"}};
  testing_files::write_file(c("QRXPYN94.DAT"), "0\r\n");
  for (const Case& k : cases) {
    std::string records(2247 * 60, ' ');
    records.replace(2246 * 60, k.carryover.size(), k.carryover);
    testing_files::write_file(c("QRX93/9300001N.QRX"), records);
    std::string text = "not set";
    run_ok(
        [&] {
          PriorYearReturn last(*prior_year_type('N'), "C:\\QRX93\\9300001N");
          last.read();
          map_prior_year_fields(last);
          text = state().PYFIELDS(10);
        },
        R"({"TAXYEAR": "94", "RETTYPE": "N"})");
    EXPECT_EQ(text, padded(k.text, 40)) << k.carryover;
  }
}

TEST_F(XferClientTest, MissingDataFileTouchesNothing) {
  // 9300008C is listed, but its ".QRX" is gone; the target of its new ID exists.
  testing::write_type_definitions(c(), 'C');
  testing_files::write_file(c("QRXPYC94.DAT"), "0\r\n");
  testing_files::write_file(c("TAX94/4000008C"), "old return\r\n");
  testing_files::write_file(c("TAX94/4000008C.OVF"), "old list");
  std::optional<std::string> result = "not called";
  const int status = run([&] { result = XFERCLIENT("C:\\QRX93\\", "C:\\TAX94\\", "9300008C", ""); },
                         R"({"TAXYEAR": "94", "REVATTR": 112})",
                         {"--keys", "{Enter}", "--screens", (dir_ / "dumps").string()});
  ASSERT_EQ(status, 0) << err_.str();
  EXPECT_EQ(result, std::nullopt);
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000008C")), "old return\r\n");
  EXPECT_EQ(testing_files::read_file(c("TAX94/4000008C.OVF")), "old list");
  std::string screens;
  for (const auto& e : fs::directory_iterator(dir_ / "dumps"))
    screens += testing_files::read_file(e.path());
  for (const char* text : {"FILE NOT FOUND", "QRX 1993 Data File",
                           "C:\\QRX93\\9300008C.QRX not found", "any key to continue"})
    EXPECT_NE(screens.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace ts
