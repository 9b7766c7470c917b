/*
 * Checks the 150-byte overflow record, the text forms of amounts, the record numbers of the file
 * and the walk along a chain of records. The record tests set fields, compare the raw bytes and
 * read values back. The walk tests need no disk file: Chain keeps records in a map and hands
 * walk_chain a reader, while a visitor notes the record numbers in the order they come.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/list_chain.h"
#include "common/list_files.h"
#include "platform/rt_error.h"

namespace ts {
namespace {

TEST(OverflowRecord, FieldsAtTheirBytes) {
  OVFREC rec;
  rec.set_next(12);
  rec.set_previous(3);
  rec.set_list(53);
  rec.set_description("Meals & entertainment expenses and more");
  rec.set_first_amount(Amount::from_raw(12345000));
  const std::string& b = rec.bytes();
  ASSERT_EQ(b.size(), 150u);
  EXPECT_EQ(b.substr(0, 10), "12        ");
  EXPECT_EQ(b.substr(10, 10), "3         ");
  // The list number is stored as a single character code, and 53 is the code of '5'.
  EXPECT_EQ(b[20], '5');
  EXPECT_EQ(b.substr(21, 30), "Meals & entertainment expenses");
  EXPECT_EQ(b.substr(51, 10), "1234.5    ");
  EXPECT_EQ(b.substr(61), std::string(89, ' '));
  EXPECT_EQ(rec.next_value(), 12.0);
  EXPECT_EQ(rec.list_number(), 53);
  EXPECT_EQ(rec.first_amount(), Amount::from_raw(12345000));
  EXPECT_EQ(rec.second_amount(), Amount());

  // Lists above 127 keep their character code.
  rec.set_list(150 - 3);
  EXPECT_EQ(rec.list_number(), 147);
}

TEST(OverflowRecord, ShortImagesAndEmptySlots) {
  // The image stops after the list byte, so the other 129 bytes have to be filled, here with NUL.
  // Links of "0" and a list number do not make a slot used; a description or a first amount does.
  const OVFREC nul(std::string_view("0         0         \x02", 21));
  EXPECT_EQ(nul.bytes().size(), 150u);
  EXPECT_EQ(nul.bytes()[149], '\0');
  EXPECT_TRUE(nul.empty_slot());  // NUL bytes count as blank

  OVFREC rec;
  rec.set_first_amount(Amount(5));
  EXPECT_FALSE(rec.empty_slot());
  rec.set_first_amount_text("");
  EXPECT_TRUE(rec.empty_slot());
  rec.set_description("x");
  EXPECT_FALSE(rec.empty_slot());
}

TEST(OverflowRecord, AmountFieldText) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  // Raw values count ten-thousandths, and the text may take ten characters with sign and point
  // included. So 12345678.1234 keeps one decimal, and -123456789.1234 keeps none and loses its
  // point too. 9999999999.5 would round to 10000000000, which has no shorter form, so it must
  // raise error 6; an empty text marks that case.
  for (const Case& c : {Case{12345000, "1234.5"}, Case{-200000, "-20"}, Case{5000, ".5"},
                        Case{0, "0"}, Case{99999999990000, "9999999999"},
                        Case{12345678912345, "1234567891"},  // 1234567891.2345: decimals go
                        Case{123456781234, "12345678.1"}, Case{-1234567891234, "-123456789"},
                        Case{99999999995000, ""}}) {  // rounds up to 11 digits
    if (*c.text == '\0') {
      try {
        (void)amount_field_text(Amount::from_raw(c.raw));
        ADD_FAILURE() << c.raw;
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
      }
      continue;
    }
    EXPECT_EQ(amount_field_text(Amount::from_raw(c.raw)), c.text) << c.raw;
  }
}

TEST(ListTableLine, StrFormJoinedByCommaBlank) {
  // A number that is not negative brings its own leading blank, so two blanks follow the comma;
  // before -.25 there is one.
  EXPECT_EQ(list_table_line(12, Amount::from_raw(15005000), Amount()), " 12,  1500.5,  0");
  EXPECT_EQ(list_table_line(0, Amount::from_raw(-2500), Amount(7)), " 0, -.25,  7");
}

TEST(OverflowFile, RecordNumbers) {
  EXPECT_EQ(ovf_record_count(0), 0);
  // 449 bytes are two whole records and 149 bytes of a third. The count is therefore 2, yet the
  // append number below is 4, which passes over the partial record 3.
  EXPECT_EQ(ovf_record_count(449), 2);
  EXPECT_EQ(ovf_append_number(0), 1);
  EXPECT_EQ(ovf_append_number(300), 3);
  EXPECT_EQ(ovf_append_number(449), 4);  // 2.99 + 1 rounds to 4
}

// A file of records in memory: record r chains to next[r].
class Chain {
 public:
  void add(std::int32_t r, std::string_view next) {
    OVFREC rec;
    rec.set_field(0, 10, next);
    records_[r] = rec;
  }
  // The reader holds a pointer to this Chain, which must outlive it. at() throws for a record that
  // was never added, so a walk that reads outside its chain fails the test.
  RecordReader reader() {
    return [this](std::int32_t r) {
      ++reads_;
      return records_.at(r);
    };
  }
  int reads_ = 0;

 private:
  std::map<std::int32_t, OVFREC> records_;
};

TEST(ChainWalk, EndsOnZeroEmptyListsAndDamage) {
  struct Case {
    const char* name;
    std::int32_t first;
    std::vector<std::pair<std::int32_t, const char*>> records;
    ChainEnd end;
    std::vector<std::int32_t> visited;
  };
  // A next of zero or blank ends the chain, while a first number of zero or less means an empty
  // one. A negative next is damage, and so is a return to a visited record: in "loop", 3 leads
  // back to 2, which is not visited again.
  const std::vector<Case> cases = {
      {"chain", 2, {{1, "0"}, {2, "3"}, {3, "1"}}, ChainEnd::end, {2, 3, 1}},
      {"blank next ends", 1, {{1, ""}}, ChainEnd::end, {1}},
      {"next rounds to nearest", 1, {{1, "2.4"}, {2, "0"}}, ChainEnd::end, {1, 2}},
      {"empty", 0, {{1, "0"}}, ChainEnd::empty, {}},
      {"negative first", -4, {{1, "0"}}, ChainEnd::empty, {}},
      {"first beyond file", 4, {{1, "0"}, {2, "0"}, {3, "0"}}, ChainEnd::broken, {}},
      {"loop", 1, {{1, "2"}, {2, "3"}, {3, "2"}}, ChainEnd::broken, {1, 2, 3}},
      {"self loop", 1, {{1, "1"}}, ChainEnd::broken, {1}},
      {"past end", 1, {{1, "2"}, {2, "9"}}, ChainEnd::broken, {1, 2}},
      {"negative next", 1, {{1, "-3"}}, ChainEnd::broken, {1}},
      {"garbage next", 1, {{1, "1E300"}}, ChainEnd::broken, {1}},
  };
  for (const Case& c : cases) {
    Chain file;
    for (const auto& [r, next] : c.records) file.add(r, next);
    std::vector<std::int32_t> visited;
    const ChainWalk walk = walk_chain(c.first, static_cast<std::int64_t>(c.records.size()),
                                      file.reader(), [&](std::int32_t r, OVFREC&) {
                                        visited.push_back(r);
                                        return true;
                                      });
    EXPECT_EQ(walk.end, c.end) << c.name;
    EXPECT_EQ(visited, c.visited) << c.name;
    EXPECT_EQ(walk.last, visited.empty() ? 0 : visited.back()) << c.name;
  }
}

// A huge sparse file: the walk keeps only what it visits, and a record past the largest long
// integer is beyond the file.
TEST(ChainWalk, AHugeFileCostsOnlyTheRecordsVisited) {
  constexpr std::int64_t kRecords = std::int64_t{1} << 40;
  Chain file;
  file.add(2147483647, "5");
  file.add(5, "0");
  std::vector<std::int32_t> visited;
  const auto visit = [&](std::int32_t r, OVFREC&) {
    visited.push_back(r);
    return true;
  };
  EXPECT_EQ(walk_chain(2147483647, kRecords, file.reader(), visit).end, ChainEnd::end);
  EXPECT_EQ(visited, (std::vector<std::int32_t>{2147483647, 5}));
  // This replaces record 5. The number is below the 2^40 records claimed, so the record count
  // alone would not refuse it, but it is one more than a 32-bit record number can hold.
  file.add(5, "2147483648");
  EXPECT_EQ(walk_chain(5, kRecords, file.reader(), visit).end, ChainEnd::broken);
  // A loop through a record that far out is seen as one.
  file.add(5, "2147483647");
  visited.clear();
  EXPECT_EQ(walk_chain(2147483647, kRecords, file.reader(), visit).end, ChainEnd::broken);
  EXPECT_EQ(visited, (std::vector<std::int32_t>{2147483647, 5}));
}

TEST(ChainWalk, VisitorStopsAndSeesItsChanges) {
  Chain file;
  file.add(1, "2");
  file.add(2, "0");
  // The visitor works on the walk's own record by reference, and its false ends the walk before
  // record 2 is read.
  const ChainWalk walk = walk_chain(1, 2, file.reader(), [](std::int32_t, OVFREC& rec) {
    rec.set_description("changed");
    return false;
  });
  EXPECT_EQ(walk.end, ChainEnd::stopped);
  EXPECT_EQ(walk.last, 1);
  EXPECT_EQ(walk.last_record.description().substr(0, 7), "changed");
  EXPECT_EQ(file.reads_, 1);
}

}  // namespace
}  // namespace ts
