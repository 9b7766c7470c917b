// The activity records of the depreciation carry-forward that the Form 8825 transfer writes
// (XFERDP3), on last year's activity files made by the test. The client's own activity record,
// the asset file's roll and the attachment rows run through ROSTENB in
// tests/cases/transfer/rostenb_depreciation.case.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/strings.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace ts {
namespace {

using testing::TransferRunTest;
using testing_files::read_file;
using testing_files::write_file;

constexpr const char* kState = R"({"RETTYPE": "S", "TAXYEAR": "94"})";

// A depreciation input definition of 40-byte records: field 0 of 3 bytes, fields 1 to 8 of 2,
// field 9 (the carryover) of 10.
std::string activity_definition() {
  std::string text = "40\r\n0\r\n0\r\n9\r\n";
  for (int j = 0; j <= 9; ++j) {
    const int width = j == 0 ? 3 : j == 9 ? 10 : 2;
    text += concat({"0,0,0,", std::to_string(width), ",0,0,0,X,T,A,B\r\n"});
  }
  return text;
}

// A record of that definition: every field blank but field 0 and field 9, the 11 bytes after
// the fields as a fresh record has them.
std::string activity_record(const std::string& code, const std::string& carryover) {
  std::string r = code + std::string(16, ' ') + carryover;
  r.resize(29, ' ');
  return r + std::string(11, '\0');
}

// Last year's 1200-byte activity record: the code, then values at their offsets.
std::string old_activity(const std::string& code, const std::map<std::size_t, std::string>& at) {
  std::string r(1200, ' ');
  r.replace(0, code.size(), code);
  for (const auto& [offset, value] : at) r.replace(offset, value.size(), value);
  return r;
}

class ActivityRecordTest : public TransferRunTest {
 protected:
  void SetUp() override {
    TransferRunTest::SetUp();
    write_file(c("SDINP94.DAT"), activity_definition());
  }
  void xferdp3(std::uint16_t instance, const std::string& code) {
    run_ok([&] { XFERDP3("C:\\NEWDP3", "C:\\OLD.DP3", activity_code('B', instance), code); },
           kState);
  }
};

// The carryover from last year's values: cost (6), elected parts (56, 106, 589, 650, 711), the
// carryover before (116), the income limit (126) and the base (136).
TEST_F(ActivityRecordTest, Carryover) {
  struct Row {
    const char* what;
    std::map<std::size_t, std::string> values;
    const char* expected;
  };
  const std::vector<Row> rows = {
      // Excess 10,000, limit 7,500, tentative 7,500; no income text: the base alone.
      {"income blank", {{6, "210000"}, {56, "20000"}}, "0"},
      // Income 5,000 below tentative + prior: 0 + 0 - 5,000 + 7,500.
      {"income below", {{6, "210000"}, {56, "20000"}, {126, "5000"}}, "2500"},
      // The elected cost in five parts (12,000), prior 1,000, income 20,000 capped at the limit
      // 17,500, base 300: 17,500 is not below 13,000, the base stays.
      {"income above",
       {{6, "50000"},
        {56, "1000"},
        {106, "2000"},
        {589, "3000"},
        {650, "4000"},
        {711, "2000"},
        {116, "1000"},
        {126, "20000"},
        {136, "300"}},
       "300"},
      // A negative income counts as 0: 300 + 1,000 - 0 + 12,000.
      {"income negative",
       {{6, "50000"}, {56, "12000"}, {116, "1000"}, {126, "-100"}, {136, "300"}},
       "13300"},
      // A cost of 217,500 or more leaves a limit of 0: nothing tentative, the income capped at
      // 0, the base stays with its cents.
      {"no limit", {{6, "300000"}, {56, "9000"}, {126, "10"}, {136, "12.5"}}, "12.5"},
  };
  for (const Row& row : rows) {
    std::filesystem::remove(c("NEWDP3"));
    write_file(c("OLD.DP3"), old_activity("8B1", row.values));
    xferdp3(1, "8B1");
    EXPECT_EQ(read_file(c("NEWDP3")), activity_record(activity_code('B', 1), row.expected))
        << row.what;
  }
}

TEST_F(ActivityRecordTest, FindsLastYearsPropertyAndReplacesItsOwnRecord) {
  // Last year's records are found by their first three characters (of five).
  write_file(c("OLD.DP3"), old_activity("8A1  ", {{136, "111"}}) +
                               old_activity("8B1  ", {{136, "222"}}) +
                               old_activity("8B1  ", {{136, "333"}}));
  const std::string other = activity_record(activity_code('B', 1), "9");
  const std::string own_before = activity_record(activity_code('B', 2), "1");
  write_file(c("NEWDP3"), other + own_before);
  xferdp3(2, "8B1");
  // Property B 2 replaces its own record, B 1 stays; a new key goes after the last record.
  EXPECT_EQ(read_file(c("NEWDP3")), other + activity_record(activity_code('B', 2), "222"));
  xferdp3(3, "8A1");
  EXPECT_EQ(read_file(c("NEWDP3")), other + activity_record(activity_code('B', 2), "222") +
                                        activity_record(activity_code('B', 3), "111"));
}

TEST_F(ActivityRecordTest, NothingWrittenWithoutPropertyOrDefinition) {
  // No record of the property last year; no file of last year at all.
  write_file(c("OLD.DP3"), old_activity("8A1", {{136, "111"}}));
  xferdp3(1, "8C1");
  EXPECT_FALSE(std::filesystem::exists(c("NEWDP3")));
  std::filesystem::remove(c("OLD.DP3"));
  xferdp3(1, "8A1");
  EXPECT_FALSE(std::filesystem::exists(c("NEWDP3")));
  EXPECT_FALSE(std::filesystem::exists(c("OLD.DP3")));  // last year's files are only read
  // Without the depreciation input definition the run goes on and writes nothing.
  write_file(c("OLD.DP3"), old_activity("8A1", {{136, "111"}}));
  std::filesystem::remove(c("SDINP94.DAT"));
  xferdp3(1, "8A1");
  EXPECT_FALSE(std::filesystem::exists(c("NEWDP3")));
}

}  // namespace
}  // namespace ts
