// The Form 990-T and Form 990-PF calculations over whole data files the test writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exemptcalc/form990_calc/form990_calc.h"
#include "tests/exemptcalc/form990_fixture.h"

namespace ts {
namespace {

using testing::Fields;
using testing::with;

// Each case gets its own data file, program run and result array, so no cell carries over from an
// earlier case.
class Form990TTest : public testing::Form990RunTest {
 protected:
  // CALC990T reads its input from the open data file and writes its answers into the array by cell
  // number. The fixture pads the gaps between given fields with blanks, so an omitted field below
  // the highest one given reads as blank, not as zero.
  Form990Results form990t(const Fields& fields) {
    return results_of(fields, [](int file, Form990Results& c) { CALC990T(file, c); });
  }
};

// Gross income of field 971 with no specific deduction: the taxable income is the income.
Fields income(const std::string& amount) {
  // The "0" in field 996 has to be there: when the field is left out, the calculation works out a
  // deduction of its own of up to 1,000, and the tax figures of the cases built on this helper
  // would shift.
  return {{971, amount}, {996, "0"}};
}

// The expected taxes are written as one term per bracket. For 100,000 that is 50,000 at 15 per
// cent, 25,000 at 25 and 25,000 at 34, or 22,250. For 335,000 the 34 per cent part is 260,000, and
// the extra 5 per cent on the 235,000 above 100,000 just reaches its cap of 11,750.
TEST_F(Form990TTest, CorporateTaxByBracket) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t tax;
  };
  // Field 1179 has two effects. The "Y" replaces the bracket sizes with fields 1180 to 1182:
  // 10,000 at 15 per cent, then the remaining 90,000 at 35. The "y" and "1" cases keep the default
  // sizes but still add the entered taxes of fields 1183 and 1184, which are ignored when 1179 is
  // absent.
  const std::vector<Case> cases = {
      {"first bracket", income("50000"), 7500},
      {"100,000", income("100000"), 7500 + 6250 + 8500},
      {"5 per cent capped", income("335000"), 7500 + 6250 + 88400 + 11750},
      // The 3 per cent tax on 1 is 0.03, no whole number.
      {"15,000,001", income("15000001"), 7500 + 6250 + 3374500 + 1750000 + 11750},
      {"3 per cent capped", income("20000000"), 7500 + 6250 + 3374500 + 3500000 + 11750 + 100000},
      // A controlled group's bracket sizes only with an exact "Y".
      {"group sizes",
       with(income("100000"), {{1179, "Y"}, {1180, "10000"}, {1181, "0"}, {1182, "0"}}),
       1500 + 31500},
      {"group sizes and entered 5 per cent",
       with(income("100000"),
            {{1179, "Y"}, {1180, "10000"}, {1181, "0"}, {1182, "0"}, {1183, "500"}}),
       1500 + 31500 + 500},
      {"lower-case y: default sizes, entered tax",
       with(income("100000"), {{1179, "y"}, {1180, "10000"}, {1183, "500"}}), 22250 + 500},
      {"entered 3 per cent", with(income("100000"), {{1179, "1"}, {1184, "77"}}), 22250 + 77},
      {"entered tax without the flag", with(income("100000"), {{1183, "500"}}), 22250},
      {"organisation type 1", with(income("100000"), {{960, "1"}}), 22250},
  };
  // C(111) holds the corporate tax and C(112) the trust tax. The trust cell must stay zero here,
  // and the total in C(115) must equal the corporate tax alone.
  for (const Case& k : cases) {
    const Form990Results c = form990t(k.fields);
    EXPECT_EQ(c(111), Amount(k.tax)) << k.name;
    EXPECT_EQ(c(112), Amount()) << k.name;
    EXPECT_EQ(c(115), Amount(k.tax)) << k.name;
  }
}

// Values 2, 3 and 4 in field 960 lead to the trust rates. An income of 10,000 gives 3,600 at 15
// per cent (540) plus 6,400 at 28 (1,792). At 20,000 the first two brackets give 2,584 and the
// 9,100 above 10,900 is taxed at 31 per cent, giving 2,821.
TEST_F(Form990TTest, TrustTax) {
  struct Case {
    Fields fields;
    std::int64_t tax;
  };
  // The last case has a negative income, so the 99 entered in field 1185 is the whole tax.
  const std::vector<Case> cases = {
      {with(income("3000"), {{960, "2"}}), 450},
      {with(income("10000"), {{960, "2"}}), 540 + 1792},
      {with(income("20000"), {{960, "3"}}), 2584 + 2821},
      {with(income("0"), {{960, "4"}}), 0},
      {with(income("-500"), {{960, "2"}, {1185, "99"}}), 99},
  };
  for (const Case& k : cases) {
    const Form990Results c = form990t(k.fields);
    EXPECT_EQ(c(112), Amount(k.tax)) << k.fields.at(971);
    EXPECT_EQ(c(111), Amount());
  }
}

// Follows gross income through contributions in C(126) and the specific deduction in C(344) to
// taxable income in C(131).
TEST_F(Form990TTest, ContributionsAndSpecificDeduction) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t contributions;
    std::int64_t deduction;
    std::int64_t taxable;
  };
  const Fields gift = with(income("20000"), {{986, "3000"}, {987, "2000"}});
  // The gifts add up to 5,000. A corporation may use 10 per cent of 20,000, so 2,000; an amount
  // entered in field 988 replaces both the sum and the limit. The cases without field 996 show the
  // deduction held between zero and the smaller of the income and 1,000.
  const std::vector<Case> cases = {
      {"corporation limited to 10 per cent", gift, 2000, 0, 18000},
      {"trust keeps its 5,000", with(gift, {{960, "2"}}), 5000, 0, 15000},
      {"entered amount", with(gift, {{988, "7000"}}), 7000, 0, 13000},
      {"income of 600", {{971, "600"}}, 0, 600, 0},
      {"income of -200", {{971, "-200"}}, 0, 0, -200},
      {"income of 5,000", {{971, "5000"}}, 0, 1000, 4000},
      // Field 995 is subtracted in the second pass whatever its sign.
      {"field 995", with(income("5000"), {{995, "-300"}}), 0, 0, 4700},
  };
  for (const Case& k : cases) {
    const Form990Results c = form990t(k.fields);
    EXPECT_EQ(c(126), Amount(k.contributions)) << k.name;
    EXPECT_EQ(c(344), Amount(k.deduction)) << k.name;
    EXPECT_EQ(c(131), Amount(k.taxable)) << k.name;
  }
}

// The amount owed is the tax of 22,250 plus the penalty, 22,350 with the entered 100. Payments are
// set against that sum, and an overpayment is split between credit and refund.
TEST_F(Form990TTest, PenaltyBalanceDueAndOverpayment) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t due;
    std::int64_t overpayment;
    std::int64_t credit;
    std::int64_t refund;
  };
  // Tax 22,250 with an entered penalty of 100.
  const Fields base = with(income("100000"), {{1221, "100"}});
  // In the summed case 350 + 10,000 + 12,000 is exactly 22,350, so the -5 in field 1205 must not
  // count, or 5 would remain due. In the computed cases 21,262 + 1,000 covers the tax plus a
  // penalty of 12, and one less leaves 1 due. The zeros in fields 1217 to 1219 leave only the
  // first installment to be charged.
  const std::vector<Case> cases = {
      {"balance due", with(base, {{1196, "20000"}}), 2350, 0, 0, 0},
      {"paid exactly", with(base, {{1196, "22350"}, {1210, "2"}}), 0, 0, 0, 0},
      {"entered credit method", with(base, {{1196, "25350"}, {1210, "5"}, {1211, "1000"}}), 0, 3000,
       1000, 2000},
      {"whole overpayment credited", with(base, {{1196, "25350"}, {1210, "2"}}), 0, 3000, 3000, 0},
      {"entered credit above the overpayment", with(base, {{1196, "25350"}, {1209, "5000"}}), 0,
       3000, 3000, 0},
      {"payments summed",
       with(base, {{1196, "350"}, {1198, "10000"}, {1205, "-5"}, {1206, "12000"}}), 0, 0, 0, 0},
      // The penalty worked out: installment 1 of 1,000 paid 60 days late, 12 at 7 per cent.
      {"computed penalty",
       with(income("100000"), {{9, "010193"},
                               {10, "123193"},
                               {1206, "21262"},
                               {1197, "061593"},
                               {1198, "1000"},
                               {1216, "1000"},
                               {1217, "0"},
                               {1218, "0"},
                               {1219, "0"}}),
       0, 0, 0, 0},
      {"computed penalty, one short",
       with(income("100000"), {{9, "010193"},
                               {10, "123193"},
                               {1206, "21261"},
                               {1197, "061593"},
                               {1198, "1000"},
                               {1216, "1000"},
                               {1217, "0"},
                               {1218, "0"},
                               {1219, "0"}}),
       1, 0, 0, 0},
  };
  // C(115) is the tax before the penalty, so it is the same in every case. Credit and refund
  // together make up the overpayment.
  for (const Case& k : cases) {
    const Form990Results c = form990t(k.fields);
    EXPECT_EQ(c(115), Amount(22250)) << k.name;
    EXPECT_EQ(c(119), Amount(k.due)) << k.name;
    EXPECT_EQ(c(120), Amount(k.overpayment)) << k.name;
    EXPECT_EQ(c(387), Amount(k.credit)) << k.name;
    EXPECT_EQ(c(121), Amount(k.refund)) << k.name;
  }
}

// One return fills several schedules at once, so the later totals also check that each schedule's
// result is carried into net income and deductions.
TEST_F(Form990TTest, IncomeSchedulesAndBalanceSheet) {
  const Form990Results c = form990t({
      {996, "0"},
      // A percentage row above 100 is held at 100; one without a divisor allocates nothing.
      {1043, "1000"},
      {1047, "3"},
      {1048, "2"},
      {1050, "1000"},
      {1054, "1"},
      // Allocation: 25 % + 12.5 % of 800.
      {1116, "800"},
      {1119, "1"},
      {1120, "4"},
      {1121, "1"},
      {1122, "8"},
      // A limited excess: 500 - 200 gain, expenses 900 - 100 limited to the gain.
      {1096, "500"},
      {1097, "200"},
      {1098, "100"},
      {1099, "900"},
      // The second balance-sheet alternative: the test of field 1406 is exact.
      {1406, "y"},
      {1407, "1"},
      {1412, "40"},
      {1432, "1000"},
      {1433, "500"},
      {1434, "300"},
      {1435, "400"},
      {1436, "100"},
  });
  // 3 divided by 2 would be 150 per cent; held at 100, the whole 1,000 is allocated.
  EXPECT_EQ(c(160), Amount(100));
  EXPECT_EQ(c(161), Amount(1000));
  // Field 1055 is not given, so the row has no divisor, and both its percentage and its amount
  // stay zero.
  EXPECT_EQ(c(164), Amount());
  EXPECT_EQ(c(165), Amount());
  EXPECT_EQ(c(186), Amount(25));
  // Raw amounts count ten-thousandths, so 125000 is 12.5, the percentage for 1 over 8.
  EXPECT_EQ(c(189), Amount::from_raw(125000));
  // 37.5 per cent of 800.
  EXPECT_EQ(c(192), Amount(300));
  EXPECT_EQ(c(202), Amount(300));
  EXPECT_EQ(c(203), Amount(300));
  EXPECT_EQ(c(214), Amount(300));
  EXPECT_EQ(c(128), Amount(300));
  EXPECT_EQ(c(250), Amount(40));
  EXPECT_EQ(c(256), Amount(1200));
  EXPECT_EQ(c(266), Amount(900));
  EXPECT_EQ(c(216), Amount(900));
  // Net income 1,000 + 300 + 300; the limited expenses of 300 are a deduction.
  EXPECT_EQ(c(171), Amount(1600));
  EXPECT_EQ(c(127), Amount(300));
  // 1,600 less 300. The "0" in field 996 keeps a specific deduction from lowering this further.
  EXPECT_EQ(c(131), Amount(1300));
}

// Runs the 990-PF cases in the same way, through CALC990B.
class Form990PFTest : public testing::Form990RunTest {
 protected:
  Form990Results form990pf(const Fields& fields) {
    return results_of(fields, [](int file, Form990Results& c) { CALC990B(file, c); });
  }
};

// A foundation with assets of 1,000,000 (minimum investment return base 985,000 after the 1.5 per
// cent cash allowance, return 49,250) and net investment income of 100,000; a base-period ratio
// of 0.05 over three years; no penalty.
Fields foundation(const std::string& distributions) {
  // Fields 1475 to 1480 are three pairs of 5,000 over 100,000, and the "3" in field 1485 is the
  // divisor for their sum. Only field 1672, the distributions, varies between callers. The "0" in
  // field 2210 keeps a penalty out of the results.
  return {{1229, "100000"}, {1661, "1000000"},     {1475, "5000"}, {1476, "100000"},
          {1477, "5000"},   {1478, "100000"},      {1479, "5000"}, {1480, "100000"},
          {1485, "3"},      {1672, distributions}, {2210, "0"}};
}

// 1,234 over 100,000 is 0.01234, but the cell holds 0.0120: ratios are kept to three decimals,
// although an amount could hold four.
TEST_F(Form990PFTest, RatiosAndTheBasePeriodDivisor) {
  const Form990Results one = form990pf({{1475, "1234"}, {1476, "100000"}});
  EXPECT_EQ(one(272), Amount::from_raw(120));
  struct Case {
    const char* divisor;
    std::int64_t average_raw;
  };
  // The three ratios sum to 0.15. Without a divisor the average is 0.03, so five is assumed; 3
  // gives 0.05, and an entered 0 gives a zero average instead of a division error.
  for (const Case& k : {Case{"", 300}, Case{"3", 500}, Case{"0", 0}}) {
    Fields fields = foundation("0");
    // This tests for the end of the string, so the text "0" goes to the other branch. Erasing the
    // field leaves its record blank, since higher fields still extend the file past it.
    if (*k.divisor == 0) {
      fields.erase(1485);
    } else {
      fields[1485] = k.divisor;
    }
    const Form990Results c = form990pf(fields);
    EXPECT_EQ(c(277), Amount::from_raw(1500)) << k.divisor;
    EXPECT_EQ(c(278), Amount::from_raw(k.average_raw)) << k.divisor;
  }
}

// Distributions equal to the threshold already earn the 1 per cent rate, but the adjustment in
// C(303) needs at least one more: 50,250 gives none, 50,251 gives 1 per cent of 100,000.
TEST_F(Form990PFTest, ReducedRateTestAndExciseTax) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t threshold;
    std::int64_t tax;
    std::int64_t adjustment;
  };
  // Threshold C(281) = 0.05 x 985,000 + 1 % of 100,000 = 50,250.
  const std::vector<Case> cases = {
      {"at the threshold", foundation("50250"), 50250, 1000, 0},
      {"above the threshold", foundation("50251"), 50250, 1000, 1000},
      {"below: 2 per cent", foundation("50000"), 50250, 2000, 0},
      {"below, no 2 per cent rate", with(foundation("50000"), {{1486, "Y"}}), 50250, 0, 0},
      {"lower-case y is no answer", with(foundation("50000"), {{1486, "y"}}), 50250, 2000, 0},
      {"1 per cent elected", with(foundation("50000"), {{1488, "Y"}}), 50250, 1000, 0},
      // Without the test the threshold is 0; the 2 per cent rate then bars the adjustment.
      {"no test", with(foundation("50251"), {{1474, "Y"}}), 0, 2000, 0},
  };
  // C(302) varies with the distributions, so C(304) is checked as a difference from it instead of
  // against a fixed figure.
  for (const Case& k : cases) {
    const Form990Results c = form990pf(k.fields);
    EXPECT_EQ(c(293), Amount(985000)) << k.name;
    EXPECT_EQ(c(294), Amount(49250)) << k.name;
    EXPECT_EQ(c(281), Amount(k.threshold)) << k.name;
    EXPECT_EQ(c(282), Amount(k.tax)) << k.name;
    EXPECT_EQ(c(303), Amount(k.adjustment)) << k.name;
    EXPECT_EQ(c(304), c(302) - Amount(k.adjustment)) << k.name;
  }
  // The tax based on investment income: 1,000 + 500 less 300.
  const Form990Results c = form990pf(with(foundation("50250"), {{1489, "500"}, {1490, "300"}, {1668, "50"}}));
  EXPECT_EQ(c(284), Amount(1200));
  // Distributable amount: 49,250 less the tax 1,200 and field 1668.
  EXPECT_EQ(c(299), Amount(49250 - 1200 - 50));
}

// With tax of 1,000 and 5,000 paid, the overpayment is 4,000. An entered credit of 6,000 is cut to
// that and leaves no refund; one of 1,000 leaves 3,000.
TEST_F(Form990PFTest, CreditCappedAndNextYearsInstallments) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t overpayment;
    std::int64_t credit;
    std::int64_t refund;
  };
  // Tax 1,000 (the 1 per cent rate); a Form 990-PF (field 7 "P") with next year's tax the same.
  const Fields base = with(foundation("50250"), {{7, "P"}, {2226, "1"}});
  const std::vector<Case> cases = {
      {"entered credit above the overpayment", with(base, {{1500, "5000"}, {1503, "6000"}}), 4000,
       4000, 0},
      {"entered credit", with(base, {{1500, "5000"}, {1503, "1000"}}), 4000, 1000, 3000},
      {"paid exactly", with(base, {{1500, "1000"}, {1503, "1000"}}), 0, 0, 0},
  };
  // The installment cells do not depend on what was paid: next year's 1,000 gives 250, a quarter,
  // in every case.
  for (const Case& k : cases) {
    const Form990Results c = form990pf(k.fields);
    EXPECT_EQ(c(284), Amount(1000)) << k.name;
    EXPECT_EQ(c(287), Amount(k.overpayment)) << k.name;
    EXPECT_EQ(c(288), Amount(k.credit)) << k.name;
    EXPECT_EQ(c(289), Amount(k.refund)) << k.name;
    EXPECT_EQ(c(392), Amount(1000)) << k.name;
    EXPECT_EQ(c(395), Amount(250)) << k.name;
  }
  // Not a Form 990-PF: no installments.
  const Form990Results c = form990pf(with(base, {{7, "p"}, {1500, "5000"}}));
  // The test of field 7 is exact, so a lower-case "p" does not count as "P".
  EXPECT_EQ(c(392), Amount());
}

}  // namespace
}  // namespace ts
