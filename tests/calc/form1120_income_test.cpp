// Form 1120 income, deductions, special deductions and taxable income on the shared state block.
#include <gtest/gtest.h>

#include "calc/form1120/form1120.h"
#include "common/reset_all.h"
#include "common/state_block.h"

namespace ts {
namespace {

Amount A(std::int64_t whole) {
  return Amount(whole);
}

// The state block is global, so it is reset before each test. Nothing is reset afterwards: the
// values of the last test stay in the block.
class Form1120Income : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  static StateBlock& st() { return state(); }
};

TEST_F(Form1120Income, FiveAmountBlock) {
  // The 999s sit in the odd fields 63 to 69, which must not enter the sum: 100 + 200 + 300 +
  // 400.25 + 500 = 1500.25. TVD(71) then takes off 1000 for AMOUNTS(50).
  const char* entered[] = {"100", "999", "200", "999", "300", "999", "400.25", "999", "500"};
  for (int k = 62; k <= 70; ++k) st().TVD(k) = entered[k - 62];
  st().TVD(71) = "1000";
  CVORN04();
  EXPECT_EQ(st().AMOUNTS(49), A(1500) + Amount::from_raw(2500));
  EXPECT_EQ(st().AMOUNTS(852), st().AMOUNTS(49));
  EXPECT_EQ(st().AMOUNTS(50), A(500) + Amount::from_raw(2500));
}

// Income runs 500000 - 10000 = 490000, less 200000 of cost = 290000, plus 1000 + 2000 + 4 * 250 =
// 294000. Deductions before contributions are 60000 + 4600 + 3000 + 1000 + 400 = 69000.
TEST_F(Form1120Income, IncomeDeductionsAndContributionsLimit) {
  st().TVD(3) = "500000";
  st().TVD(4) = "10000";
  st().AMOUNTS(2) = A(200000);  // cost of goods sold, kept from the stored return
  st().AMOUNTS(114) = A(1000);
  st().AMOUNTS(642) = A(2000);
  for (int k = 5; k <= 8; ++k) st().TVD(k) = "250";
  st().AMOUNTS(50) = A(60000);  // TVD(9) empty: the block total
  st().TVD(10) = "5000";
  st().TVD(360) = "1000";  // 40% of it comes off TVD(10)
  st().TVD(14) = "3000";   // TVD(15) empty: entered state taxes used as they are
  st().TVD(26) = "1000";
  for (int k : {11, 12, 13, 16}) st().TVD(k) = "100";
  st().AMOUNTS(401) = A(5000);  // loss carryover: TVD(27) empty
  st().TVD(17) = "30000";
  st().AMOUNTS(334) = A(1000);  // contributions carryover: TVD(18) empty
  st().AMOUNTS(12) = A(77);     // from an earlier run
  CVORN06();
  EXPECT_EQ(st().AMOUNTS(1), A(490000));
  EXPECT_EQ(st().AMOUNTS(3), A(290000));
  EXPECT_EQ(st().AMOUNTS(7), A(294000));
  EXPECT_EQ(st().AMOUNTS(8), A(60000));
  EXPECT_EQ(st().AMOUNTS(10), A(4600));
  EXPECT_EQ(st().AMOUNTS(11), A(3000));
  EXPECT_EQ(st().TVD(176).str(), fixed_text("0", 15));
  EXPECT_EQ(st().TVD(14).str(), fixed_text("3000", 15));
  EXPECT_EQ(st().TVA(8).str(), " ");
  EXPECT_EQ(st().AMOUNTS(400), A(5000));
  // The base of the contributions limit is 294000 - 69000 less the loss carryover of 5000. Its
  // tenth, 22000, caps the 30000 entered plus 1000 carried over. Total deductions are then 69000 +
  // 22000 = 91000.
  EXPECT_EQ(st().AMOUNTS(910), A(220000));
  EXPECT_EQ(st().AMOUNTS(911), A(22000));
  EXPECT_EQ(st().AMOUNTS(402), A(1000));
  EXPECT_EQ(st().AMOUNTS(12), A(22000));
  EXPECT_EQ(st().AMOUNTS(16), A(91000));
  EXPECT_EQ(st().AMOUNTS(17), A(203000));
  EXPECT_EQ(st().AMOUNTS(18), Amount());
  EXPECT_EQ(st().AMOUNTS(19), A(5000));
  EXPECT_EQ(st().AMOUNTS(20), A(198000));

  // A second run on the same input gives the same cells; AMOUNTS(2) is never cleared.
  CVORN06();
  EXPECT_EQ(st().AMOUNTS(20), A(198000));
  EXPECT_EQ(st().AMOUNTS(3), A(290000));
}

// 1000 - 5000 - (40 + 60) = -4100, and the limit cell keeps the negative tenth, -410. The
// deduction itself is 0 despite the 700 entered, and AMOUNTS(402) keeps its earlier value.
TEST_F(Form1120Income, LossBeforeContributionsAllowsNone) {
  st().TVD(3) = "1000";
  st().TVD(11) = "5000";
  st().TVD(17) = "700";
  st().AMOUNTS(402) = A(33);
  st().TVA(136) = "Y";
  st().AMOUNTS(914) = A(40);
  st().AMOUNTS(806) = A(60);
  CVORN06();
  EXPECT_EQ(st().AMOUNTS(911), A(-410));
  EXPECT_EQ(st().AMOUNTS(12), Amount());
  EXPECT_EQ(st().AMOUNTS(402), A(33));
  EXPECT_EQ(st().AMOUNTS(13), A(100));
  EXPECT_EQ(st().TVD(176).str(), fixed_text("100", 15));
  EXPECT_EQ(st().AMOUNTS(20), A(-4100));
}

// The numbers in the names are AMOUNTS cells. With receipts of 10000 and dividends of 50000, 80%
// of 60000 limits the deduction to 48000. Other deductions of 20000 bring income to 40000, so the
// full 50000 makes a loss and the limit is dropped. In the last case cell 53 is 0 while cell 18
// still lowers taxable income from -1000 to -2000.
struct DividendsCase {
  const char* what;
  std::int64_t receipts, dividends, a37, a38, other_deductions;
  std::int64_t deduction45, special18, total53, taxable;
};

TEST_F(Form1120Income, DividendsReceivedLimitation) {
  const DividendsCase cases[] = {
      {"no limit needed", 50000, 50000, 0, 50000, 0, 50000, 50000, 50000, 50000},
      {"80% limit binds", 10000, 50000, 0, 50000, 0, 48000, 48000, 48000, 12000},
      {"no limit when the deduction makes a loss", 10000, 50000, 0, 50000, 20000, 50000, 50000,
       50000, -10000},
      {"70% limit binds", 5000, 20000, 20000, 0, 0, 17500, 17500, 17500, 7500},
      {"no income before special deductions", 0, 1000, 1000, 0, 2000, 1000, 1000, 0, -2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    st().TVD(3) = std::to_string(c.receipts);
    st().AMOUNTS(52) = A(c.dividends);
    st().AMOUNTS(37) = A(c.a37);
    st().AMOUNTS(38) = A(c.a38);
    st().TVD(11) = std::to_string(c.other_deductions);
    CVORN06();
    EXPECT_EQ(st().AMOUNTS(45), A(c.deduction45));
    EXPECT_EQ(st().AMOUNTS(18), A(c.special18));
    EXPECT_EQ(st().AMOUNTS(53), A(c.total53));
    EXPECT_EQ(st().AMOUNTS(20), A(c.taxable));
  }
}

// The entered 1234 replaces the computed deduction, and the total is 1234 + 10 + 5 = 1249. The 7
// in AMOUNTS(885) must survive, which shows that the working cell is not recomputed on this path.
TEST_F(Form1120Income, EnteredDividendsDeductionKeepsTheWorkingFigures) {
  st().TVD(3) = "50000";
  st().AMOUNTS(52) = A(50000);
  st().AMOUNTS(38) = A(50000);
  st().AMOUNTS(46) = A(10);
  st().TVD(60) = "5";
  st().TVD(51) = "1234";
  st().AMOUNTS(885) = A(7);
  CVORN06();
  EXPECT_EQ(st().AMOUNTS(45), A(1234));
  EXPECT_EQ(st().AMOUNTS(53), A(1249));
  EXPECT_EQ(st().AMOUNTS(18), A(1249));
  EXPECT_EQ(st().AMOUNTS(885), A(7));
}

}  // namespace
}  // namespace ts
