// The pre-transfer check, run inside a program with scripted keys on a destination folder and
// mapping tables made by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

class TransferCheckTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    fs::create_directories(c("TAX94"));
    testing_files::write_file(c("QRXPYC94.DAT"), "0\r\n");
    testing_files::write_file(c("QRXPYS94.DAT"), "0\r\n");
  }
  struct Result {
    int result = 0;
    std::vector<int> marks;
    std::vector<std::string> new_ids;  // column 2 of each row
    std::vector<std::string> screens;  // the screens dumped while it waited
  };
  // The check of `ids`, all marked, with keys.
  Result check(const std::vector<std::string>& ids, const std::string& keys,
               const std::string& state = R"({"TAXYEAR": "94", "REVATTR": 112, "FRAMEATTR": 31})") {
    Result r;
    const int status = run(
        [&] {
          const auto n = static_cast<std::int64_t>(ids.size());
          ClientList list(Bounds(0, n + 2), Bounds(0, 3));
          ClientMarks marks(Bounds(0, n + 2));
          for (std::int64_t i = 1; i <= n; ++i) {
            list(i, 1) = ids[static_cast<std::size_t>(i - 1)];
            marks(i) = -1;
          }
          std::int16_t result = 0;
          XFERCHECK(result, "C:\\QRX93\\", "C:\\TAX94\\", marks, list);
          r.result = result;
          for (std::int64_t i = 1; i <= n; ++i) {
            if (marks(i) != 0) r.marks.push_back(static_cast<int>(i));
            r.new_ids.push_back(list(i, 2));
          }
        },
        state, {"--keys", keys, "--screens", (dir_ / "dumps").string()});
    EXPECT_EQ(status, 0) << err_.str();
    for (const auto& e : fs::directory_iterator(dir_ / "dumps"))
      r.screens.push_back(testing_files::read_file(e.path()));
    return r;
  }
  bool shown(const Result& r, const std::string& text) const {
    for (const auto& s : r.screens)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TransferCheckTest, ClashAnswers) {
  struct Row {
    std::string name;
    std::string keys;
    int result;
    std::vector<int> marks;
    std::string new_id;
  };
  const Row rows[] = {
      {"replace", "C{F10}", 0, {1}, ""},
      {"replace_lower", "c{F10}", 0, {1}, ""},
      {"scan_code_of_C", "{F9}{F10}", 0, {1}, ""},           // F9 is scan code 67, "C"
      {"other_letters_ignored", "xq{Del}{F10}", 0, {}, ""},  // Del (83) is "S"
      {"skip", "S{F10}", 0, {}, ""},
      {"leave", "E", -1, {1}, ""},
      {"new_id", "R{F3}123{Enter}{F10}", 0, {1}, "4000123C"},
      {"new_id_taken", "R{F3}7{Enter}{Enter}{F3}8{Enter}{F10}", 0, {1}, "4000008C"},
      {"empty_refused", "R{F3}{Enter}{Wait 7}{F3}9{Enter}{F10}", 0, {1}, "4000009C"},
      {"letters_refused", "R{F3}AB{Enter}{Wait 7}{F3}9{Enter}{F10}", 0, {1}, "4000009C"},
      {"dots_refused", "R{F3}..\\1{Enter}{Wait 7}{F3}9{Enter}{F10}", 0, {1}, "4000009C"},
      // Esc in the field: the row's checks again, so the prompt once more.
      {"esc_asks_again", "R{Esc}S{F10}", 0, {}, ""},
      {"not_confirmed", "C{Esc}", -1, {1}, ""},
  };
  for (const Row& row : rows) {
    testing_files::write_file(c("TAX94/4000001C"), "old");
    testing_files::write_file(c("TAX94/4000007C"), "taken");
    const Result r = check({"9300001C"}, row.keys);
    EXPECT_EQ(r.result, row.result) << row.name;
    EXPECT_EQ(r.marks, row.marks) << row.name;
    EXPECT_EQ(r.new_ids.front(), row.new_id) << row.name;
  }
}

TEST_F(TransferCheckTest, MessagesAndTheFinalBox) {
  testing_files::write_file(c("TAX94/4000001C"), "old");
  Result r = check({"9300001C"}, "R{F3}{Enter}{Wait 7}{Esc}S{F10}");
  EXPECT_TRUE(shown(r, "[1     ]"));
  EXPECT_TRUE(shown(r, "You MUST enter an ID for this taxpayer"));
  EXPECT_TRUE(shown(r, "TRANSFER CLIENTS FROM PRIOR YEAR SYSTEM"));
  EXPECT_TRUE(shown(r, "C:\\QRX93\\"));
  // No mapping table for type P: the box, the client dropped; an invalid ID likewise.
  r = check({"9300002P", "93X0003C", "9300004S"}, "{Enter}{Enter}{F10}");
  EXPECT_EQ(r.marks, (std::vector<int>{3}));
  EXPECT_TRUE(shown(r, "UnABLE TO TRANSFER [2     ]"));
  EXPECT_TRUE(shown(r, "processed in a future release."));
  EXPECT_TRUE(shown(r, "INVALID CLIENT ID [93X0003C]"));
  EXPECT_EQ(r.result, 0);
}

TEST_F(TransferCheckTest, IdsOfOneRunMeet) {
  // Client 2's chosen ID 4000003C is client 3's standard ID: client 3 then clashes although no
  // such file exists yet; two clients of the same number and type clash with each other too.
  testing_files::write_file(c("TAX94/4000002C"), "old");
  Result r = check({"9300002C", "9300003C"}, "R{F3}3{Enter}S{F10}");
  EXPECT_EQ(r.new_ids[0], "4000003C");
  EXPECT_EQ(r.marks, (std::vector<int>{1}));
  r = check({"9300005C", "9200005C"}, "C{F10}");
  EXPECT_EQ(r.marks, (std::vector<int>{1, 2}));  // the second one answered C
  EXPECT_TRUE(shown(r, "[5     ]"));
}

}  // namespace
}  // namespace ts
