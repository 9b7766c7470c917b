// The Form 990-family calculations run inside a program over a Form 990 data file the test writes
// (60-byte records), with the rate file FirmDat on the drives the test maps.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "exemptcalc/form990_calc/form990_calc.h"
#include "platform/dos.h"
#include "tests/exemptcalc/form990_fixture.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::with;

class Form990CalcTest : public testing::Form990RunTest {
 protected:
  Amount penalty(const Fields& fields, Amount tax, std::int16_t a = 1196, std::int16_t b = 1212) {
    Amount amount = tax;
    with_return(fields, [&](int file) { CALC990E(file, a, b, 9, 10, amount); });
    return amount;
  }
};

TEST(Form990NotationTest, RoundingRulesAndRates) {
  struct Case {
    double x;
    std::int64_t nearest;
    std::int32_t whole;
  };
  // nearest() holds x to four decimals first: 2.49999 becomes 2.5 and goes up; whole() does not.
  for (const Case& k : {Case{2.5, 3, 3}, Case{-2.5, -2, -2}, Case{2.49999, 3, 2},
                        Case{-2.50001, -2, -3}, Case{7.75, 8, 8}, Case{-0.4, 0, 0}}) {
    EXPECT_EQ(nearest(k.x), Amount(k.nearest)) << k.x;
    EXPECT_EQ(whole(k.x), k.whole) << k.x;
  }
  EXPECT_EQ(whole(Amount::from_raw(-25000)), -2);
  EXPECT_THROW(whole(3e9), RuntimeError);
  // The single-precision rates as the calculations multiply by them.
  EXPECT_EQ(rates::k1, 0.009999999776482582);
  EXPECT_EQ(rates::k2, 0.019999999552965164);
  EXPECT_EQ(rates::k20, 0.20000000298023224);
  EXPECT_EQ(rates::k15, 0.15000000596046448);
  EXPECT_EQ(rates::k10, 0.10000000149011612);
  EXPECT_EQ(rates::k5, 0.05000000074505806);
  EXPECT_EQ(rates::k25, 0.25);
  // 2 % of 12.5 is 0.2499999944 in double precision, held as 0.25: not the exact 0.25 - 0.
  EXPECT_EQ(at_rate(Amount::from_raw(125000), rates::k2), Amount::from_raw(2500));
  // 1 % of 150 is 1.49999997, held as 1.5 before the half is added.
  EXPECT_EQ(nearest(at_rate(Amount(150), rates::k1)), Amount(2));
}

TEST_F(Form990CalcTest, FieldsAndTheYesFlag) {
  // Field 3 holds blanks only; field 9 lies beyond the end of the file.
  const Fields fields = {{1, " y "}, {2, "1"}, {3, ""}, {4, "X"}, {5, "n"}, {6, " 12.5x"}};
  std::vector<std::int16_t> flags;
  std::vector<Amount> amounts;
  with_return(fields, [&](int file) {
    for (std::int32_t f = 1; f <= 9; ++f) {
      flags.push_back(YESFLAG(field_text(file, f)));
      amounts.push_back(field_amount(file, f));
    }
    EXPECT_FALSE(field_filled(file, 3));
    EXPECT_FALSE(field_filled(file, 9));
    EXPECT_EQ(field_number(file, 6), 12.5);
  });
  EXPECT_EQ(flags, (std::vector<std::int16_t>{-1, -1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(amounts[1], Amount(1));
  EXPECT_EQ(amounts[2], Amount());
  EXPECT_EQ(amounts[5], Amount::from_raw(125000));
  EXPECT_EQ(amounts[8], Amount());
  EXPECT_EQ(YESFLAG(" Y "), -1);
  EXPECT_EQ(YESFLAG(" 1 "), -1);
  EXPECT_EQ(YESFLAG(""), 0);
  EXPECT_EQ(YESFLAG("YES"), 0);
}

// Calendar-year 1993 return of a Form 990-T: installment 1 of 1,000 entered, the others entered
// as 0; the whole 1,000 paid on 06/15/93. 60 days of period 1 at 7 %: nearest(11.51) = 12.
Fields late_payment() {
  return {{9, "010193"},  {10, "123193"}, {1197, "061593"}, {1198, "1000"},
          {1216, "1000"}, {1217, "0"},    {1218, "0"},      {1219, "0"}};
}

TEST_F(Form990CalcTest, PenaltyStopsAndThresholds) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t tax;
    std::int64_t penalty;
  };
  const std::vector<Case> cases = {
      {"one late payment", late_payment(), 10000, 12},
      {"net tax of 499", with(late_payment(), {{1212, "9501"}}), 10000, 0},
      {"net tax of 500", with(late_payment(), {{1212, "9500"}}), 10000, 12},
      {"penalty entered", with(late_payment(), {{1221, "5"}}), 10000, 0},
      {"yes-flag y", with(late_payment(), {{1222, " y"}}), 10000, 0},
      {"yes-flag 1", with(late_payment(), {{1222, "1"}}), 10000, 0},
      {"X is no yes-flag", with(late_payment(), {{1222, "X"}}), 10000, 12},
      // Blank year dates: the year ends 12/31/93 and begins the day after 12/31/92.
      {"blank year dates", with(late_payment(), {{9, ""}, {10, ""}}), 10000, 12},
      // Unpaid to the entered penalty date 06/15/93: the same 60 days.
      {"no later payment", with(late_payment(), {{1197, ""}, {1198, ""}, {1220, "061593"}}), 10000,
       12},
      // The additional payment of field 1196 counts with installment 1.
      {"additional payment", with(late_payment(), {{1196, "1000"}}), 10000, 0},
      // Fiscal year to 06/30/94 with a blank beginning date: it begins 07/01/93, installment 1
      // is due 10/15/93 and runs unpaid to the penalty date 11/15/93: 31 days, 5.95.
      {"blank beginning date",
       with(late_payment(), {{9, ""}, {10, "063094"}, {1197, ""}, {1198, ""}, {1220, "111593"}}),
       10000, 6},
  };
  for (const Case& k : cases)
    EXPECT_EQ(penalty(k.fields, Amount(k.tax)), Amount(k.penalty)) << k.name;
}

TEST_F(Form990CalcTest, PenaltyWithTheFormsOfAForm990PF) {
  // Payments from field 1490, the additional payment in A + 9, the Form 2220 entries from 2201.
  const Fields fields = {{9, "010193"},  {10, "123193"}, {1491, "061593"}, {1492, "1000"},
                         {2205, "1000"}, {2206, "0"},    {2207, "0"},      {2208, "0"}};
  EXPECT_EQ(penalty(fields, Amount(10000), 1490, 2201), Amount(12));
  EXPECT_EQ(penalty(with(fields, {{1499, "1000"}}), Amount(10000), 1490, 2201), Amount());
  // Field 1490 itself is a payment date here, not an additional payment.
  EXPECT_EQ(penalty(with(fields, {{1490, "1000"}}), Amount(10000), 1490, 2201), Amount(12));
}

TEST_F(Form990CalcTest, DefaultInstallmentsCarriesAndConsumedPayments) {
  // Annual payment 1,001 (last year's tax) in default installments 250, 250, 250 and 251. 400
  // paid on 04/10/93 covers installment 1 and carries 150 over; 300 paid on 12/10/93 counts for
  // installment 4 and, through the payment list, ends the segments of installments 2 and 3.
  const Fields fields = {{9, "010193"},    {10, "123193"}, {1197, "041093"}, {1198, "400"},
                         {1199, "121093"}, {1200, "300"},  {1213, "1001"}};
  // Installment 2: 100 short from 06/15 to 12/10 (178 days): 3. Installment 3: 250 short from
  // 09/15 to 12/10 (86 days): 4; the 200 left of the payment pays it down, and the remaining 50
  // runs to 05/15/94: 111 days of period 1 (1) and 44 of period 2 (0). Installment 4: 251 short
  // (the payment went to the earlier ones) from 12/15 to 05/15/94: 106 days (5) and 44 (2).
  EXPECT_EQ(penalty(fields, Amount(10000)), Amount(15));
  // Without last year's tax the annual payment is 97 % of 10,000.
  const Fields on_time = {{9, "010193"},    {10, "123193"}, {1197, "041593"}, {1198, "2425"},
                          {1199, "061593"}, {1200, "2425"}, {1201, "091593"}, {1202, "2425"},
                          {1203, "121593"}, {1204, "2425"}};
  EXPECT_EQ(penalty(on_time, Amount(10000)), Amount());
  // 1,000 short on installment 4, unpaid from 12/15/93 to 05/15/94: 106 days (20) and 44 (8).
  EXPECT_EQ(penalty(with(on_time, {{1204, "1425"}}), Amount(10000)), Amount(28));
}

TEST_F(Form990CalcTest, PenaltyRatesFromFirmDat) {
  // 1,000 short on installment 1 and paid on 05/31/94: 349 days of period 1 and 60 of period 2.
  const Fields fields = with(late_payment(), {{1197, "053194"}});
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::int64_t penalty;
  };
  const std::vector<Case> cases = {
      {"no rate directory", [] {}, 67 + 12},
      {"rates 7 and 8",
       [&] {
         write_rates(c(), rate_lines({"7.0", "8.0", "9", "9", "9"}));
       },
       67 + 13},
      {"short file", [&] { write_rates(c(), std::vector<std::string>(15, "7.5")); }, 79},
      {"sixteen lines", [&] { write_rates(c(), rate_lines({"9.0"})); }, 86 + 12},
      {"search ends at the first directory",
       [&] {
         fs::create_directories(c("qrx93"));
         write_rates(d(), rate_lines({"9.0", "8.0"}));
       },
       67 + 12},
      {"on the second drive",
       [&] {
         write_rates(d(), rate_lines({"9.0", "8.0"}));
       },
       86 + 13},
  };
  for (const Case& k : cases) {
    fs::remove_all(c("qrx93"));
    fs::remove_all(d("qrx93"));
    k.setup();
    EXPECT_EQ(penalty(fields, Amount(10000)), Amount(k.penalty)) << k.name;
  }
}

struct Installments {
  std::int64_t i1, i2, i3, i4;
};

class OverpaymentCreditTest : public Form990CalcTest {
 protected:
  struct Result {
    Amount credit;
    Form990Results cells = make_form990_results();
  };
  Result credit(const Fields& fields, std::int64_t tax, std::int64_t overpayment,
                std::int16_t method_field = 2235, std::int64_t passed = 123) {
    Result r;
    r.credit = Amount(passed);
    with_return(fields, [&](int file) {
      CALC990C(file, Amount(tax), Amount(overpayment), r.credit, method_field, r.cells);
    });
    return r;
  }
  static Installments installments(const Result& r) {
    const auto w = [&](std::int32_t i) { return r.cells(i).raw() / Amount::kScale; };
    return {w(395), w(396), w(397), w(398)};
  }
};

bool operator==(const Installments& a, const Installments& b) {
  return a.i1 == b.i1 && a.i2 == b.i2 && a.i3 == b.i3 && a.i4 == b.i4;
}
std::ostream& operator<<(std::ostream& o, const Installments& x) {
  return o << x.i1 << ' ' << x.i2 << ' ' << x.i3 << ' ' << x.i4;
}

TEST_F(OverpaymentCreditTest, CreditMethods) {
  struct Case {
    Fields fields;
    std::int64_t credit;
  };
  // Overpayment 500, 123 passed in; Form 990-T method field 1210 with its amount in 1211.
  const std::vector<Case> cases = {
      {{{1210, "1"}}, 0},
      {{{1210, "2"}}, 500},
      {{{1210, "3"}}, 500},
      {{{1210, "4"}}, 500},
      {{{1210, "5"}, {1211, "700"}}, 500},
      {{{1210, "5"}, {1211, "300"}}, 300},
      {{{1210, ""}}, 123},
      {{{1210, "6"}}, 123},
      {{{1210, "2.5"}}, 123},
  };
  for (const Case& k : cases) {
    // The estimated-tax part is a Form 990-PF's only: method 1 in 2226 is not looked at.
    const Result r = credit(with(k.fields, {{2226, "1"}}), 10000, 500, 1210);
    EXPECT_EQ(r.credit, Amount(k.credit)) << k.fields.begin()->second;
    EXPECT_EQ(r.cells(392), Amount());
  }
}

TEST_F(OverpaymentCreditTest, NextYearsInstallments) {
  struct Case {
    const char* name;
    Fields fields;
    std::int64_t tax;
    std::int64_t overpayment;
    Installments expected;
  };
  const std::vector<Case> cases = {
      {"remainder in the fourth",
       {{2226, "1"}, {2235, "1"}},
       10003,
       3000,
       {2500, 2500, 2500, 2503}},
      {"in date order", {{2226, "1"}, {2235, "2"}}, 10000, 3000, {0, 2000, 2500, 2500}},
      {"first only", {{2226, "1"}, {2235, "3"}}, 10000, 3000, {0, 2500, 2500, 2500}},
      {"spread", {{2226, "1"}, {2235, "4"}}, 10000, 1001, {2250, 2250, 2250, 2250}},
      {"entered credit in date order",
       {{2226, "1"}, {2235, "5"}, {2236, "700"}},
       10000,
       3000,
       {1800, 2500, 2500, 2500}},
      {"rounded up", {{2226, "1"}, {2233, "100"}}, 10004, 0, {2600, 2600, 2600, 2600}},
      {"zero stays zero",
       {{2226, "1"}, {2235, "3"}, {2233, "100"}},
       10004,
       3000,
       {0, 2600, 2600, 2600}},
      {"unit of 0", {{2226, "1"}, {2233, "0"}}, 10004, 0, {2501, 2501, 2501, 2501}},
      {"tax added", {{2226, "2"}, {2227, "2000"}}, 10000, 0, {3000, 3000, 3000, 3000}},
      {"overpayment as the tax", {{2226, "3"}, {2235, "1"}}, 10000, 4000, {1000, 1000, 1000, 1000}},
      {"subtracted", {{2226, "4"}, {2232, "-4000"}}, 10000, 0, {1000, 1000, 1000, 1000}},
      {"entered installments",
       {{2226, "5"}, {2228, "100"}, {2229, "200"}, {2230, "300"}, {2231, "400"}, {2235, "2"}},
       10000,
       250,
       {0, 50, 300, 400}},
      {"no method", {{2235, "2"}}, 10000, 3000, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    const Result r = credit(k.fields, k.tax, k.overpayment);
    EXPECT_EQ(installments(r), k.expected) << k.name;
  }
  // The cells beside the installments.
  const Result r = credit({{2226, "5"},
                           {2228, "100"},
                           {2229, "200"},
                           {2230, "300"},
                           {2231, "400"},
                           {2232, "50"},
                           {2235, "2"}},
                          10000, 250);
  EXPECT_EQ(r.credit, Amount(250));
  EXPECT_EQ(r.cells(391), Amount(1000));
  EXPECT_EQ(r.cells(392), Amount(1000));
  EXPECT_EQ(r.cells(393), Amount(250));
  EXPECT_EQ(r.cells(394), Amount(950));
}

class Form4562SummaryTest : public Form990CalcTest {
 protected:
  struct Result {
    Amount total;
    Amount carryover;
  };
  Result summary(const Fields& fields, std::int16_t mode, const std::string& rettype) {
    Result r;
    with_return(fields, [&](int file) {
      state().RETTYPE = rettype;
      state().C990DNUMS(5) = Amount(99);
      CALC990D(mode, Amount(777), file, r.total, r.carryover);
      EXPECT_EQ(state().C990DNUMS(5), Amount()) << "the work array is zeroed at every call";
    });
    return r;
  }
};

// Section 179 property of 210,000: reduction 10,000, dollar limit 7,500; elected 10,000, 1,000
// carried from last year, income limit 6,000, 200 in field 2247. Depreciation lines of 150 and
// listed property of 30.
Fields section179(const char* cost) {
  return {{2238, cost},  {2241, "10000"}, {2245, "1000"}, {2246, "6000"},
          {2247, "200"}, {2252, "100"},   {2304, "50"},   {2315, "30"}};
}

TEST_F(Form4562SummaryTest, ModesLimitsAndCarryover) {
  struct Case {
    const char* name;
    Fields fields;
    std::int16_t mode;
    const char* rettype;
    std::int64_t total;
    std::int64_t carryover;
  };
  const std::vector<Case> cases = {
      // Deduction 6,000 less 200; carryover 200 + 7,500 + 1,000 - 6,000.
      {"mode 2", section179("210000"), 2, "N", 180 + 5800, 2700},
      {"mode 2 of another type", section179("210000"), 2, "T", 180, 2700},
      {"mode 1", section179("210000"), 1, "N", 180, 0},
      // No dollar limit left: nothing allowed, the carryover is last year's plus field 2247.
      {"cost of 217,500", section179("217500"), 2, "N", 180, 1200},
      // Under the threshold the income limit binds: 6,000 of 11,000.
      {"elected listed property", with(section179("150000"), {{2316, "500"}}), 2, "N", 180 + 5800,
       200 + 10500 + 1000 - 6000},
  };
  for (const Case& k : cases) {
    const Result r = summary(k.fields, k.mode, k.rettype);
    EXPECT_EQ(r.total, Amount(k.total)) << k.name;
    EXPECT_EQ(r.carryover, Amount(k.carryover)) << k.name;
  }
}

}  // namespace
}  // namespace ts
