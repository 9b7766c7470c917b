// The Form 1120 regular tax and next year's estimated tax on the shared state block.
#include <gtest/gtest.h>

#include <string>

#include "calc/form1120/form1120.h"
#include "common/dates.h"
#include "common/reset_all.h"
#include "common/state_block.h"

namespace ts {
namespace {

Amount A(std::int64_t whole) {
  return Amount(whole);
}

class Form1120Tax : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  static StateBlock& st() { return state(); }
  void year(const char* first, const char* last) {
    st().TVC(1) = first;
    st().TVC(2) = last;
  }
};

// The expected values are read from AMOUNTS 894, 907, 55, 908 and 66, in that order.
struct TaxCase {
  const char* what;
  const char* first;
  const char* last;
  std::int64_t taxable;
  const char* psc;     // TVA(3)
  const char* actual;  // TVA(4)
  std::int64_t schedule_income, full_year_tax, tax, deannualised, top_rate;
};

// 100000 is taxed as 15% of 50000 + 25% of 25000 + 34% of 25000 = 22250. Six months turn 50000
// into 100000 for the schedule and halve the tax to 11125. A personal service corporation pays a
// flat 35%, with no schedule tax or top rate. At 335000 the 5% surcharge adds 11750 to 102150.
TEST_F(Form1120Tax, RegularTaxFullAndShortYears) {
  const TaxCase cases[] = {
      {"full year", "010195", "123195", 100000, " ", " ", 100000, 22250, 22250, 0, 34},
      {"six months annualised", "010195", "063095", 50000, " ", " ", 100000, 22250, 11125, 11125,
       34},
      {"six months on the actual income", "010195", "063095", 50000, " ", "Y", 50000, 7500, 7500, 0,
       15},
      {"personal service corporation", "070195", "123195", 10000, "Y", " ", 10000, 0, 3500, 0, 0},
      {"a loss pays no tax", "010195", "123195", -5000, " ", " ", -5000, 0, 0, 0, 15},
      {"fiscal year", "070194", "063095", 335000, " ", " ", 335000, 113900, 113900, 0, 34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    year(c.first, c.last);
    st().AMOUNTS(20) = A(c.taxable);
    st().TVA(3) = c.psc;
    st().TVA(4) = c.actual;
    st().AMOUNTS(908) = A(99);  // left from an earlier calculation
    CVORN05();
    EXPECT_EQ(st().AMOUNTS(894), A(c.schedule_income));
    EXPECT_EQ(st().AMOUNTS(907), A(c.full_year_tax));
    EXPECT_EQ(st().AMOUNTS(55), A(c.tax));
    EXPECT_EQ(st().AMOUNTS(908), A(c.deannualised));
    EXPECT_EQ(st().AMOUNTS(66), A(c.top_rate));
  }
}

// The entered widths replace the standard brackets: 15% of 25000, 25% of 12500, then 34% of the
// remaining 335000 - 37500 = 297500, which stays within the third width. The "0" in TVD(82) is an
// entry, not a blank, and sets the 5% surcharge to zero.
TEST_F(Form1120Tax, ControlledGroupBracketsAndEnteredSurcharges) {
  year("010195", "123195");
  st().AMOUNTS(20) = A(335000);
  st().TVD(79) = "25000";
  st().TVD(80) = "12500";
  st().TVD(81) = "4962500";
  st().TVD(82) = "0";
  st().TVD(83) = "12.50";
  CVORN05();
  // 3750 + 3125 + 34% of 297500, no 5% surcharge, the entered 3% one.
  EXPECT_EQ(st().AMOUNTS(895), A(25000));
  EXPECT_EQ(st().AMOUNTS(899), A(297500));
  EXPECT_EQ(st().AMOUNTS(905), Amount());
  EXPECT_EQ(st().AMOUNTS(906), Amount::from_raw(125000));
  EXPECT_EQ(st().AMOUNTS(55), A(3750 + 3125 + 101150) + Amount::from_raw(125000));
}

// TVA(41) is left blank, so no estimate is formed. The 1000 overpaid still splits into 300
// credited and 700 refunded, and the old 7 in the first installment cell is cleared.
TEST_F(Form1120Tax, WithoutMethodOnlyTheOverpaymentIsSplit) {
  year("010195", "123195");
  st().AMOUNTS(29) = A(1000);
  st().TVD(36) = "300";
  st().TVD(29) = "10";
  st().TVD(32) = "5";
  st().AMOUNTS(777) = A(7);
  CVORN14();
  EXPECT_EQ(st().AMOUNTS(30), A(300));
  EXPECT_EQ(st().AMOUNTS(31), A(700));
  EXPECT_EQ(st().AMOUNTS(850), A(15));
  EXPECT_EQ(st().AMOUNTS(777), Amount());
  EXPECT_EQ(st().AMOUNTS(791), Amount());
}

// The tax on 100000 is 22250, but AMOUNTS(21) holds 20000 and the lower figure becomes the
// required payment, 5000 a quarter. After the credit of 6000 the first balance is 0 and the second
// 4000.
TEST_F(Form1120Tax, EstimatedTaxCappedByThisYearsTax) {
  year("010195 ", "123195 ");
  st().AMOUNTS(894) = A(100000);
  st().AMOUNTS(21) = A(20000);
  st().AMOUNTS(29) = A(6000);
  st().TVA(41) = "1";
  st().TVA(10) = "2";
  CVORN14();
  EXPECT_EQ(st().AMOUNTS(135), A(22250));
  EXPECT_EQ(st().AMOUNTS(140), A(22250));
  EXPECT_EQ(st().AMOUNTS(141), A(20000));
  EXPECT_EQ(st().AMOUNTS(142), A(20000));
  EXPECT_EQ(st().AMOUNTS(151), A(20000));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(st().AMOUNTS(777 + k), A(5000));
  // 6000 of the overpayment goes to the first installments in order.
  EXPECT_EQ(st().AMOUNTS(782), A(5000));
  EXPECT_EQ(st().AMOUNTS(783), A(1000));
  EXPECT_EQ(st().AMOUNTS(143), Amount());
  EXPECT_EQ(st().AMOUNTS(144), A(4000));
  EXPECT_EQ(st().AMOUNTS(30), A(6000));
  EXPECT_EQ(st().AMOUNTS(31), Amount());
  std::string april = "041596";
  std::string june = "061796";  // the 15th is a Saturday
  EXPECT_EQ(st().AMOUNTS(147), A(DAYSERIAL(april)));
  EXPECT_EQ(st().AMOUNTS(148), A(DAYSERIAL(june)));
}

// The tax on 150000 is 22250 + 34% of 50000 + the 2500 surcharge = 41750. Adding the 1000 and
// taking off the 250 in TVD(179) gives 42500, or 10625 a quarter. AMOUNTS(21) is set to 20000 so
// that a cap applied by mistake would show.
TEST_F(Form1120Tax, EstimatedTaxOnAddedIncomeWithoutCap) {
  // A short year has no cap; method 2 adds TVD(171) to the base.
  year("070195 ", "123195 ");
  st().AMOUNTS(894) = A(100000);
  st().AMOUNTS(21) = A(20000);
  st().AMOUNTS(63) = A(1000);  // alternative minimum tax of the third pass
  st().TVA(41) = "2";
  st().TVD(171) = "50000";
  st().TVD(179) = "250";
  CVORN14();
  EXPECT_EQ(st().AMOUNTS(122), A(150000));
  EXPECT_EQ(st().AMOUNTS(133), A(2500));
  EXPECT_EQ(st().AMOUNTS(135), A(41750));
  EXPECT_EQ(st().AMOUNTS(137), A(1000));
  EXPECT_EQ(st().AMOUNTS(142), A(42500));
  EXPECT_EQ(st().AMOUNTS(791), A(42500));
  EXPECT_EQ(st().AMOUNTS(780), A(10625));
}

}  // namespace
}  // namespace ts
