// The schedules carried from last year's lists by the per-client transfer, through ROSTENB on
// last year's files made by the test: Form 8825 of Form 1120S and 1065 returns with the
// properties' activity records, Form 6252 of a Form 1120 return, the Form 1041 Schedules J, C, F
// and E, and the Form 5500 Schedule A, each laid out by a layout file the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/strings.h"
#include "tests/transfer/transfer_records.h"
#include "transfer/depreciation_roll/depreciation_roll.h"
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::expected_record;
using testing::field_text;
using testing::Layout;
using testing::layout;
using testing::old_party;
using testing::old_record;
using testing::prior_year_data;

class ScheduleListsTest : public testing::AttachmentsRunTest {
 protected:
  // Current-year definitions of a type with 40 forms, and an empty field map.
  void definitions(char type) {
    testing::write_type_definitions(c(), type, "3,5,5,5,5,5,5,5", 40);
    testing_files::write_file(c(concat({"QRXPY", std::string(1, type), "94.DAT"})), "0\r\n");
  }
  std::string written(const std::string& name) const {
    return testing_files::read_file(c("TAX94/" + name));
  }
};

// Field types: `type` for fields from..to stepping by `step`.
void fields_of(std::map<int, char>& types, int from, int to, int step, char type) {
  for (int k = from; k <= to; k += step) types[k] = type;
}

// An old record: the chain and the list character, then texts at offsets.
std::string chained(std::size_t length, int next, int list,
                    const std::map<std::size_t, std::string>& at) {
  std::string r = old_record(length, next, 0, list, "");
  for (const auto& [offset, text] : at) r.replace(offset, text.size(), text);
  return r;
}

// The Form 8825 layout: the property code (5 wide), its two lines, the flag fields and the six
// amount lines (21 wide).
Layout rental_layout() {
  std::map<int, char> types = {{1, 'B'}, {11, 'H'}, {12, 'H'}, {25, 'A'}, {27, 'A'}};
  fields_of(types, 29, 39, 2, 'E');
  return layout(39, types);
}

// A rental property of last year's list 58: its code, two lines, a flag and six amounts.
std::string rental(int next, const std::string& code, const std::string& name,
                   const std::vector<std::string>& amounts) {
  std::map<std::size_t, std::string> at = {{21, code}, {24, name}, {83, "CITY"}, {262, "Y"}};
  for (std::size_t k = 0; k < amounts.size(); ++k) at[273 + 28 * k] = amounts[k];
  return chained(490, next, 58, at);
}
std::map<int, std::string> rental_fields(const std::string& code, const std::string& name,
                                         const std::vector<std::string>& amounts) {
  std::map<int, std::string> fields = {{1, code}, {11, name}, {12, "CITY"}, {25, "Y"}};
  for (std::size_t k = 0; k < amounts.size(); ++k)
    fields[29 + 2 * static_cast<int>(k)] = amounts[k];
  if (!amounts.empty()) fields[27] = "Y";
  return fields;
}

// The depreciation input definition of the activity records: 40-byte records of fields 0 (the
// code, 3 bytes), 1 to 8 (2 each) and 9 (the carryover, 10).
std::string activity_definition() {
  std::vector<std::string> lines = {"40", "0", "0", "9", "0,0,0,3,0,0,0,X,T,A,B"};
  for (int j = 1; j <= 8; ++j) lines.push_back("0,0,0,2,0,0,0,X,T,A,B");
  lines.push_back("0,0,0,10,0,0,0,X,T,A,B");
  return testing::dos_lines(lines);
}
// A new activity record: the code, blank fields 1 to 8, the carryover and the record's 11 NULs.
std::string activity(char letter, std::uint16_t instance, const std::string& carryover) {
  return concat({activity_code(letter, instance), std::string(16, ' '), field_text(carryover, 10),
                 std::string(11, '\0')});
}
// Last year's 1200-byte activity record of a property: its code and base carryover (136).
std::string old_activity(const std::string& code, const std::string& base) {
  return old_party(1200, {{0, code}, {136, base}});
}

TEST_F(ScheduleListsTest, RentalPropertiesAndTheirActivities) {
  definitions('S');
  definitions('P');
  const Layout rentals = rental_layout();
  for (const char* name : {"S0088254.DAT", "P0088254.DAT"})
    testing_files::write_file(c(name), rentals.text);
  for (const char* name : {"SDINP94.DAT", "PDINP94.DAT"})
    testing_files::write_file(c(name), activity_definition());
  // Form 1120S: two properties, the second without amounts and without last year's activity;
  // Form 1065: one property.
  testing_files::write_file(c("QRX93/9300001S.QRX"),
                            prior_year_data("RENTS INC", 573, {{58, "1"}}));
  testing_files::write_file(c("QRX93/9300001S.OVF"),
                            rental(2, "8A1", "12 OAK ROAD", {"1200", "", "30", "", "", "5"}) +
                                rental(0, "8B2", "SHOP", {}));
  testing_files::write_file(c("QRX93/9300001S.DP3"),
                            old_activity("8B2", "999") + old_activity("8A1", "111"));
  testing_files::write_file(c("QRX93/9300002P.QRX"), prior_year_data("PARTNERS", 567, {{58, "1"}}));
  testing_files::write_file(c("QRX93/9300002P.OVF"), rental(0, "8P1", "FARMHOUSE", {"7"}));
  testing_files::write_file(c("QRX93/9300002P.DP3"), old_activity("8P1", "222"));
  transfer(2);

  EXPECT_EQ(written("4000001S88"),
            expected_record(rentals,
                            rental_fields("8A1", "12 OAK ROAD", {"1200", "", "30", "", "", "5"})) +
                expected_record(rentals, rental_fields("8B2", "SHOP", {})));
  EXPECT_EQ(written("4000002P88"),
            expected_record(rentals, rental_fields("8P1", "FARMHOUSE", {"7"})));
  // Property k's activity is "B" k for Form 1120S, "C" k for Form 1065.
  EXPECT_EQ(written("4000001SDP3"), activity('B', 1, "111") + activity('B', 2, "999"));
  EXPECT_EQ(written("4000002PDP3"), activity('C', 1, "222"));
  EXPECT_EQ(form_flag("4000001S", 30), "\xFB");
  EXPECT_EQ(form_flag("4000002P", 27), "\xFB");
}

TEST_F(ScheduleListsTest, LastYearsActivityFileInAFolderWithADot) {
  testing_files::write_file(c("S0088254.DAT"), rental_layout().text);
  testing_files::write_file(c("SDINP94.DAT"), activity_definition());
  fs::create_directories(c("OLD.93"));
  fs::create_directories(c("NEW"));
  testing_files::write_file(c("OLD.93/9300001S.OVF"), rental(0, "8A1", "HOUSE", {}));
  testing_files::write_file(c("OLD.93/9300001S.DP3"), old_activity("8A1", "111"));
  // The name up to the folder's "." would be C:\OLD.DP3.
  testing_files::write_file(c("OLD.DP3"), old_activity("8A1", "666"));
  run_ok(
      [] {
        Array1<LISTENTRY> lists;
        lists.redim(Bounds(0, 60));
        lists(58).LEFIRST = 1;
        XFER8825({lists, "C:\\OLD.93\\9300001S.OVF", 490}, 58, "C:\\NEW\\4000001S");
      },
      R"({"RETTYPE": "S", "TAXYEAR": "94"})");
  EXPECT_EQ(testing_files::read_file(c("NEW/4000001SDP3")), activity('B', 1, "111"));
}

// The numbers of a sale, 7 characters each from offset 56: selling price, debt assumed, basis,
// depreciation, expenses, recapture.
std::map<std::size_t, std::string> sale(const std::string& description,
                                        const std::vector<std::string>& numbers) {
  std::map<std::size_t, std::string> at = {{21, description}, {43, "010190"}, {49, "063092"}};
  for (std::size_t k = 0; k < numbers.size(); ++k) at[56 + 7 * k] = numbers[k];
  return at;
}

TEST_F(ScheduleListsTest, InstallmentSales) {
  definitions('C');
  std::map<int, char> types;
  fields_of(types, 1, 29, 1, 'A');
  for (const int k : {11, 28, 29}) types[k] = 'H';
  for (const int k : {12, 13, 21, 23}) types[k] = 'D';
  const Layout sales = layout(29, types);
  testing_files::write_file(c("C0062524.DAT"), sales.text);
  testing_files::write_file(c("QRX93/9300001C.QRX"), prior_year_data("SELLER", 643, {{59, "1"}}));

  // 1: the gross profit percentage computed (contract price 80000), amounts summed, a related
  // party (record 5) whose name's last blank within 33 characters is at 20;
  // 2: debt above the total, excess 15000, contract price 45000; a related party beyond the file;
  // 3: last year's own percentage kept; 4: no gross profit, and its next record loops back to 1.
  auto first = sale("LAND ON ELM STREET 1234", {"100000", "20000", "60000", "10000", "5000", "0"});
  first[105] = "1500";
  first[112] = "250.5";
  first[55] = "Y";
  first[127] = "X";
  first[128] = "5";
  auto second = sale("HOUSE", {"100000", "70000", "60000", "10000", "5000", "0"});
  second[55] = "Y";
  second[128] = "99";
  auto third = sale("LOT", {"1000", "0", "900"});
  third[98] = "12.5";
  const std::string party_name =
      concat({"NEPHEW OF THE OWNER ", std::string(13, 'X'), " AND MORE WORDS"});
  testing_files::write_file(c("QRX93/9300001C.OVF"),
                            chained(150, 2, 59, first) + chained(150, 3, 59, second) +
                                chained(150, 4, 59, third) +
                                chained(150, 1, 59, sale("CAR", {"500", "0", "900"})) +
                                chained(150, 0, 0, {{21, "R"}, {22, party_name}}));
  transfer(1);

  const std::map<int, std::string> dates = {{12, "010190"}, {13, "063092"}};
  auto expected = [&](const std::string& description, std::map<int, std::string> fields) {
    fields.insert(dates.begin(), dates.end());
    fields[11] = description;
    if (!fields.count(23)) fields[23] = " 0";
    return expected_record(sales, fields);
  };
  EXPECT_EQ(written("4000001C62"),
            expected("LAND ON ELM STREET 123",
                     {{21, "56.25"},
                      {23, " 1750.5"},
                      {25, "X"},
                      {14, "Y"},
                      {27, "R"},
                      {28, "NEPHEW OF THE OWNER "},
                      {29, concat({std::string(13, 'X'), " AND MORE WORDS"})}}) +
                expected("HOUSE", {{21, "100"}, {14, "Y"}}) + expected("LOT", {{21, "12.5"}}) +
                expected("CAR", {}));
  EXPECT_EQ(form_flag("4000001C", 30), "\xFB");
}

TEST_F(ScheduleListsTest, MissingLayoutOrUnusableList) {
  definitions('C');
  definitions('F');
  testing_files::write_file(c("C0062524.DAT"), layout(29, {}).text);
  // A Form 1120 sale list whose first record lies beyond the file; a Form 1041 Schedule J list
  // without its layout file.
  testing_files::write_file(c("QRX93/9300001C.QRX"), prior_year_data("SELLER", 643, {{59, "2"}}));
  testing_files::write_file(c("QRX93/9300001C.OVF"), chained(150, 0, 59, sale("ONE", {})));
  testing_files::write_file(c("QRX93/9300002F.QRX"), prior_year_data("TRUST", 560, {{51, "1"}}));
  testing_files::write_file(c("QRX93/9300002F.OVF"), chained(790, 0, 51, {{21, "92"}}));
  transfer(2);
  EXPECT_FALSE(fs::exists(c("TAX94/4000001C62")));
  EXPECT_FALSE(fs::exists(c("TAX94/4000002FJ")));
  EXPECT_EQ(form_flag("4000001C", 30), " ");
  EXPECT_EQ(form_flag("4000002F", 13), " ");
}

// Last year's Form 1041 fields of the schedules: Schedule C 190 to 242, Schedule F 268 to 322,
// Schedule J 549 to 555.
const std::map<int, std::string> kTrustFields = {
    {190, "BUSINESS"}, {197, "ACTIVITY"}, {200, "CODE"}, {201, "EIN"},  {202, "METHOD"},
    {220, "INV"},      {242, "75"},       {268, "FARM"}, {269, "CROP"}, {270, "1234"},
    {288, "Y"},        {289, "EIN2"},     {292, "M"},    {297, "500"},  {322, "9"},
    {549, "5490"},     {550, "5500"},     {551, "5510"}, {552, "5520"}, {553, "-1"},
    {554, "12"},       {555, "NOTE"}};

// The year rows of Schedule J: a year, then eleven cells of 9 characters from offset 23.
std::string year_row(int next, const std::string& year) {
  std::map<std::size_t, std::string> at = {{21, year}};
  for (std::size_t k = 0; k < 11; ++k) at[23 + 9 * k] = concat({year, "-", std::to_string(k + 1)});
  return chained(790, next, 51, at);
}
std::map<int, std::string> year_fields(int row, const std::string& year) {
  const int b = 11 + 12 * (row - 1);
  std::map<int, std::string> fields = {{b, year}};
  for (int k = 1; k <= 11; ++k) fields[b + k] = concat({year, "-", std::to_string(k)});
  return fields;
}
std::map<int, std::string> last_year_row(int row) {
  const int b = 11 + 12 * (row - 1);
  return {{b, "93"},       {b + 1, "5500"}, {b + 2, "5510"}, {b + 4, "5520"},
          {b + 5, "5490"}, {b + 7, "12"},   {b + 8, "NOTE"}};
}
std::map<int, std::string> merged(std::initializer_list<std::map<int, std::string>> parts) {
  std::map<int, std::string> out;
  for (const auto& part : parts) out.insert(part.begin(), part.end());
  return out;
}

TEST_F(ScheduleListsTest, Form1041Schedules) {
  definitions('F');
  std::map<int, char> j_types;
  fields_of(j_types, 1, 70, 1, 'C');
  const Layout j = layout(70, j_types);
  testing_files::write_file(c("F00SCHJ4.DAT"), j.text);
  std::map<int, char> c_types;
  for (const int k : {11, 12, 13, 14, 15, 16, 17, 18, 23, 24, 26, 84, 114}) c_types[k] = 'D';
  for (const int k : {29, 35, 102, 105}) c_types[k] = 'A';
  fields_of(c_types, 38, 76, 2, 'G');
  fields_of(c_types, 116, 134, 2, 'G');
  const Layout sched_c = layout(134, c_types);
  testing_files::write_file(c("F00SCHC4.DAT"), sched_c.text);
  std::map<int, char> f_types;
  for (const int k : {11, 12, 13, 14, 17, 20, 62, 89}) f_types[k] = 'D';
  for (const int k : {16, 36, 84}) f_types[k] = 'A';
  fields_of(f_types, 38, 56, 2, 'G');
  fields_of(f_types, 91, 109, 2, 'G');
  const Layout sched_f = layout(109, f_types);
  testing_files::write_file(c("F00SCHF4.DAT"), sched_f.text);
  std::map<int, char> e_types = {{1, 'B'}, {11, 'H'}, {12, 'H'}, {38, 'A'}, {40, 'D'}};
  fields_of(e_types, 44, 62, 2, 'G');
  const Layout sched_e = layout(62, e_types);
  testing_files::write_file(c("F00SCHE4.DAT"), sched_e.text);

  // Client 1: seven Schedule J rows (records 1 to 7), twelve Schedule C descriptions of list 21
  // (8 to 19), one of list 23 (20), Schedule F lists 24 (21) and 25 empty, two Schedule E
  // properties (22, 23). Client 2: exactly five rows; no Schedule C, F or E.
  std::string overflow;
  for (int k = 1; k <= 7; ++k) overflow += year_row(k < 7 ? k + 1 : 0, std::to_string(85 + k));
  for (int k = 1; k <= 12; ++k)
    overflow +=
        chained(790, k < 12 ? 8 + k : 0, 21, {{21, concat({"EXPENSE ", std::to_string(k)})}});
  overflow += chained(790, 0, 23, {{21, "COST ITEM"}});
  overflow += chained(790, 0, 24, {{21, "FEED"}});
  std::map<std::size_t, std::string> property = {
      {21, "E01"}, {24, "12 OAK ROAD"}, {83, "RENTAL HOUSE"}, {292, "Y"}, {303, "N"}, {334, "250"}};
  for (std::size_t k = 0; k < 10; ++k)
    property[381 + 40 * k] = concat({"COST ", std::to_string(k + 1)});
  overflow += chained(790, 23, 52, property);
  overflow += chained(790, 0, 52, {{21, "E02"}, {24, "SHOP"}, {334, "0"}});
  testing_files::write_file(c("QRX93/9300001F.OVF"), overflow);
  testing_files::write_file(
      c("QRX93/9300001F.QRX"),
      prior_year_data("TRUST", 560,
                      {{21, "8"}, {22, "0"}, {23, "20"}, {24, "21"}, {51, "1"}, {52, "22"}},
                      kTrustFields));
  std::string five;
  for (int k = 1; k <= 5; ++k) five += year_row(k < 5 ? k + 1 : 0, std::to_string(87 + k));
  testing_files::write_file(c("QRX93/9300002F.OVF"), five);
  std::map<int, std::string> no_schedules = kTrustFields;
  no_schedules.erase(268);
  testing_files::write_file(c("QRX93/9300002F.QRX"),
                            prior_year_data("TRUST 2", 560, {{51, "1"}}, no_schedules));
  transfer(2);

  EXPECT_EQ(
      written("4000001FJ"),
      expected_record(j, merged({year_fields(1, "86"), year_fields(2, "87"), year_fields(3, "88"),
                                 year_fields(4, "89"), year_fields(5, "90")})) +
          expected_record(j,
                          merged({year_fields(1, "91"), year_fields(2, "92"), last_year_row(3)})));
  EXPECT_EQ(
      written("4000002FJ"),
      expected_record(j, merged({year_fields(1, "88"), year_fields(2, "89"), year_fields(3, "90"),
                                 year_fields(4, "91"), year_fields(5, "92")})) +
          expected_record(j, last_year_row(1)));

  std::map<int, std::string> c_fields = {
      {11, "BUSINESS"}, {18, "ACTIVITY"}, {23, "CODE"}, {26, "EIN"}, {24, "METHOD"},   {84, "INV"},
      {105, "Y"},       {114, "75"},      {29, "Y"},    {35, "Y"},   {58, "COST ITEM"}};
  for (int k = 1; k <= 10; ++k) c_fields[36 + 2 * k] = concat({"EXPENSE ", std::to_string(k)});
  EXPECT_EQ(written("4000001FC"), expected_record(sched_c, c_fields));
  EXPECT_EQ(written("4000001FF"), expected_record(sched_f, {{11, "Farm Income"},
                                                            {12, "FARM"},
                                                            {13, "CROP"},
                                                            {14, "1234"},
                                                            {16, "A"},
                                                            {17, "M"},
                                                            {20, "EIN2"},
                                                            {62, "500"},
                                                            {89, "9"},
                                                            {36, "Y"},
                                                            {38, "FEED"}}));
  std::map<int, std::string> e_fields = {{1, "E01"}, {11, "12 OAK ROAD"}, {12, "RENTAL HOUSE"},
                                         {32, "Y"},  {34, "N"},           {40, "250"},
                                         {38, "Y"}};
  for (int k = 0; k < 10; ++k) e_fields[44 + 2 * k] = concat({"COST ", std::to_string(k + 1)});
  EXPECT_EQ(written("4000001FE"),
            expected_record(sched_e, e_fields) +
                expected_record(sched_e, {{1, "E02"}, {11, "SHOP"}, {40, "0"}}));
  for (const int form : {13, 17, 22, 19}) EXPECT_EQ(form_flag("4000001F", form), "\xFB") << form;
  EXPECT_EQ(form_flag("4000002F", 13), "\xFB");
  for (const int form : {17, 22, 19}) EXPECT_EQ(form_flag("4000002F", form), " ") << form;
  for (const char* name : {"TAX94/4000002FC", "TAX94/4000002FF", "TAX94/4000002FE"})
    EXPECT_FALSE(fs::exists(c(name))) << name;
}

TEST_F(ScheduleListsTest, Form5500ScheduleA) {
  definitions('B');
  std::map<int, char> types;
  for (const int k : {11, 12, 17, 18, 19, 24, 25, 26, 31, 32, 33, 40, 41, 118, 119}) types[k] = 'D';
  for (const int k : {16, 43, 50, 55, 142}) types[k] = 'A';
  fields_of(types, 58, 76, 2, 'G');
  fields_of(types, 144, 162, 2, 'G');
  const Layout sched_a = layout(162, types);
  testing_files::write_file(c("B00SCHA4.DAT"), sched_a.text);
  // Boxes 625 and 627 filled: the last, "C", stands. Lists 1 (two records) and 4 (one).
  std::map<int, std::string> values = {{625, "X"},   {627, "X"},  {628, "INSURER"},
                                       {629, "123"}, {633, "A1"}, {635, "A3"},
                                       {649, "B3"},  {657, "Z"},  {675, "LAST"}};
  testing_files::write_file(c("QRX93/9300001B.QRX"),
                            prior_year_data("PLAN", 977, {{1, "1"}, {4, "3"}}, values));
  testing_files::write_file(c("QRX93/9300001B.OVF"),
                            chained(390, 2, 1, {{21, "CONTRACT ONE"}}) +
                                chained(390, 0, 1, {{21, "CONTRACT TWO"}}) +
                                chained(390, 0, 4, {{21, "OTHER"}}));
  transfer(1);
  EXPECT_EQ(written("4000001BA"), expected_record(sched_a, {{11, "INSURER"},
                                                            {12, "123"},
                                                            {16, "C"},
                                                            {17, "A1"},
                                                            {19, "A3"},
                                                            {33, "B3"},
                                                            {41, "Z"},
                                                            {119, "LAST"},
                                                            {43, "Y"},
                                                            {58, "CONTRACT ONE"},
                                                            {60, "CONTRACT TWO"},
                                                            {142, "Y"},
                                                            {144, "OTHER"}}));
  EXPECT_EQ(form_flag("4000001B", 34), "\xFB");
}

}  // namespace
}  // namespace ts
