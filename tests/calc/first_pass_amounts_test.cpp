/*
 * Runs the gross receipts and balance sheet procedures of the 1120S and 1065 on the global state
 * block. A test puts text into TVD fields, calls the procedure and reads the results from AMOUNTS
 * cells. Since the block is shared, the fixture resets it around each test, and loops call
 * reset_state() before each new case. Cells loaded with old values show that a procedure replaces
 * what it finds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "calc/form1065/form1065.h"
#include "calc/form1120s/form1120s.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/number_text.h"

namespace ts {
namespace {

Amount amount(const char* text) {
  return val_amount(text);
}

class FirstPassAmounts : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  void TearDown() override { reset_all(); }
  static void enter(int k, const char* text) { state().TVD(k) = text; }
  static Amount cell(int n) { return state().AMOUNTS(n); }
};

// The five fields give 1000 + 250.25 - 50 + 0.75 = 1201, the fourth being left blank to count as
// 0. The sixth field holds the returns: 1201 - 201.5 = 999.5 goes to cell 2, while the total cell
// stays at 1201.
TEST_F(FirstPassAmounts, GrossReceiptsSumFiveFieldsLessReturns) {
  struct Case {
    void (*procedure)();
    int first_field;
    int total_cell;
  };
  for (const Case& c : {Case{SVORN01, 34, 31}, Case{PVORN01, 23, 16}}) {
    reset_state();
    state().AMOUNTS(2) = amount("999");
    state().AMOUNTS(c.total_cell) = amount("999");
    enter(c.first_field, "1000");
    enter(c.first_field + 1, "  250.25");
    enter(c.first_field + 2, "-50");
    enter(c.first_field + 4, "0.7500");
    c.procedure();
    EXPECT_EQ(cell(c.total_cell), amount("1201")) << c.total_cell;
    EXPECT_EQ(cell(2), amount("1201")) << "blank returns leave the total";
    enter(c.first_field + 5, "201.5");
    c.procedure();
    EXPECT_EQ(cell(c.total_cell), amount("1201"));
    EXPECT_EQ(cell(2), amount("999.5"));
  }
}

// 33 and 40 lie just outside the fields 34 to 39 that SVORN01 reads, so an index off by one would
// show up here.
TEST_F(FirstPassAmounts, GrossReceiptsIgnoreTheFieldAfterTheReturns) {
  enter(40, "500");
  enter(33, "500");
  SVORN01();
  EXPECT_EQ(cell(31), Amount());
  EXPECT_EQ(cell(2), Amount());
}

// Each field of a column set gets a distinct power of two, so a total shows exactly which fields
// entered it and with which sign.
struct ColumnLayout {
  // A set fills six cells in a row from here: four nets, the asset total, then the total of the
  // other side.
  int first_cell;
  int first_asset;  // the asset side runs from here ...
  int last_asset;   // ... to here
  // The first field of each pair; the field after it is subtracted.
  std::array<int, 4> nets;
  int other_first;
  int other_last;
  // A field just after other_last that is subtracted, or 0 if the set has none.
  int other_less;
};

void fill_powers(int first, int last) {
  for (int k = first; k <= last; ++k) state().TVD(k) = STR(std::int64_t{1} << (k - first));
}

// For the first 1120S set, 18 fields sum to 262143. Fields 123, 132, 134 and 137 carry 4 + 2048 +
// 8192 + 65536 = 75780, which counts negative, so the result is 262143 - 2 * 75780 = 110583.
Amount expected_assets(const ColumnLayout& c) {
  // Every asset field adds, except the second field of each net pair, which subtracts.
  std::int64_t total = 0;
  for (int k = c.first_asset; k <= c.last_asset; ++k) {
    bool subtracted = false;
    for (int n : c.nets) subtracted = subtracted || k == n + 1;
    const std::int64_t value = std::int64_t{1} << (k - c.first_asset);
    total += subtracted ? -value : value;
  }
  return Amount(total);
}

TEST_F(FirstPassAmounts, BalanceSheetColumnSets) {
  struct Case {
    const char* name;
    void (*procedure)();
    ColumnLayout first;
    ColumnLayout second;
    int chosen_cell;
  };
  const Case cases[] = {
      {"1120S",
       SVORN02,
       {50, 121, 138, {122, 131, 133, 136}, 157, 165, 166},
       {56, 139, 156, {140, 149, 151, 154}, 167, 175, 176},
       62},
      {"1065",
       PVORN03,
       {48, 98, 114, {99, 107, 109, 112}, 132, 138, 0},
       {54, 115, 131, {116, 124, 126, 129}, 139, 145, 0},
       60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One set is filled at a time, so the chosen cell has to match the total of that set,
    // whichever it is.
    for (const ColumnLayout& set : {c.first, c.second}) {
      reset_state();
      fill_powers(set.first_asset, set.last_asset);
      fill_powers(set.other_first, set.other_less != 0 ? set.other_less : set.other_last);
      c.procedure();
      for (int i = 0; i < 4; ++i) {
        const int f = set.nets[static_cast<std::size_t>(i)];
        const std::int64_t bit = std::int64_t{1} << (f - set.first_asset);
        // The second field of a pair holds twice the first, so the net is minus the first: 2 - 4 =
        // -2 for fields 122 and 123.
        EXPECT_EQ(cell(set.first_cell + i), Amount(bit - 2 * bit)) << "net " << i;
      }
      EXPECT_EQ(cell(set.first_cell + 4), expected_assets(set));
      const int n = set.other_last - set.other_first + 1;
      // n fields of 1, 2, 4 and so on sum to 2^n - 1. With nine fields and a subtracted tenth this
      // gives 511 - 512 = -1.
      const std::int64_t other = (std::int64_t{1} << n) - 1;
      const std::int64_t less = set.other_less != 0 ? std::int64_t{1} << n : 0;
      EXPECT_EQ(cell(set.first_cell + 5), Amount(other - less));
      EXPECT_EQ(cell(c.chosen_cell), cell(set.first_cell + 4));
    }
  }
}

// The second total is preferred whenever it is not zero, so the test is for zero and not for a
// positive amount.
TEST_F(FirstPassAmounts, BalanceSheetChosenAssetTotal) {
  struct Case {
    void (*procedure)();
    int first_total_field;  // an asset field of each set that adds straight into its total
    int second_total_field;
    int chosen_cell;
  };
  for (const Case& c : {Case{SVORN02, 121, 139, 62}, Case{PVORN03, 98, 115, 60}}) {
    reset_state();
    enter(c.first_total_field, "5000");
    c.procedure();
    EXPECT_EQ(cell(c.chosen_cell), amount("5000")) << "a second set of 0 takes the first";
    enter(c.second_total_field, "-20");
    c.procedure();
    EXPECT_EQ(cell(c.chosen_cell), amount("-20")) << "a negative second set is kept";
  }
}

TEST_F(FirstPassAmounts, NetIsFormedOnTheEnteredValues) {
  enter(122, "0.3");
  enter(123, "0.1");
  enter(166, "12.5");
  state().AMOUNTS(61) = amount("77");
  SVORN02();
  EXPECT_EQ(cell(50), amount("0.2"));
  EXPECT_EQ(cell(54), amount("0.2"));
  EXPECT_EQ(cell(55), amount("-12.5"));
  EXPECT_EQ(cell(61), Amount()) << "cells are cleared before they are recomputed";
}

}  // namespace
}  // namespace ts
