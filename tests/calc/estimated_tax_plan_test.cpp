/*
 * Checks plan_estimated_tax against a table of worked plans and installment_due_dates against
 * fixed calendar dates. A case builds its EstimatedTaxInput with input(), sets further members
 * where it needs them, and compares the four quarters of the returned plan through expect_four.
 * The main table also makes the totals of a plan agree with its quarters. The due dates are
 * compared as day serials, not as text.
 */
#include "calc/form1120/estimated_tax_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dates.h"

namespace ts {
namespace {

Amount A(std::int64_t whole) {
  return Amount(whole);
}

using Four = std::array<std::int64_t, 4>;

void expect_four(const std::array<Amount, 4>& got, const Four& want, const char* what) {
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(got[k], A(want[k])) << what << " " << k + 1;
}

// Empty braces for a Four mean four zeros. In these cases balances are installments less credits,
// and credited plus refund equals the overpayment; a new row should keep both sums.
struct PlanCase {
  const char* what;
  EstimatedTaxInput in;
  Four installments, credits, balances;
  std::int64_t credited, refund, open_estimate;
};

// Members without a parameter here, such as wanted_credit, entered and rounding_unit, keep their
// defaults until a test sets them.
EstimatedTaxInput input(int method, int code, int due, std::int64_t required,
                        std::int64_t overpayment = 0, std::int64_t applied = 0) {
  EstimatedTaxInput in;
  in.method = method;
  in.credit_code = code;
  in.due = due;
  in.required_payment = A(required);
  in.overpayment = A(overpayment);
  in.already_applied = A(applied);
  return in;
}

TEST(EstimatedTaxPlan, InstallmentsCreditsAndRefund) {
  // Of the 600 overpaid, the wanted 300 fills the first installment with 250 and puts 50 on the
  // second; the other 300 is refunded.
  EstimatedTaxInput wanted = input(1, 7, 4, 1000, 600);
  wanted.wanted_credit = A(300);
  // The required 999 differs from the entered sum of 1000, so the result shows which of the two
  // method 5 uses.
  EstimatedTaxInput entered = input(5, 1, 4, 999);
  entered.entered = {A(100), A(200), A(300), A(400)};

  // 1001 over four installments is 250.25: three of 250 leave 251 for the last. Over two it is
  // 500.5, so the first becomes 501 and the last gets 500. An applied 300 uses up the first 250
  // and takes 50 off the second.
  const PlanCase cases[] = {
      {"the last installment takes the rounding",
       input(1, 1, 4, 1001),
       {250, 250, 250, 251},
       {},
       {250, 250, 250, 251},
       0,
       0,
       1001},
      {"two installments still due",
       input(2, 1, 2, 1001),
       {0, 0, 501, 500},
       {},
       {0, 0, 501, 500},
       0,
       0,
       1001},
      {"amount applied already comes off the first ones",
       input(1, 1, 4, 1000, 0, 300),
       {0, 200, 250, 250},
       {},
       {0, 200, 250, 250},
       0,
       0,
       700},
      {"no credit: all of the overpayment is refunded",
       input(1, 1, 4, 1000, 600),
       {250, 250, 250, 250},
       {},
       {250, 250, 250, 250},
       0,
       600,
       1000},
      {"credit up to the estimate, applied in order",
       input(1, 2, 4, 1000, 600),
       {250, 250, 250, 250},
       {250, 250, 100, 0},
       {0, 0, 150, 250},
       600,
       0,
       1000},
      {"credit spread evenly",
       input(1, 4, 4, 1000, 600),
       {250, 250, 250, 250},
       {150, 150, 150, 150},
       {100, 100, 100, 100},
       600,
       0,
       1000},
      {"credit spread evenly covers the whole estimate",
       input(1, 4, 4, 1000, 1500),
       {250, 250, 250, 250},
       {250, 250, 250, 250},
       {},
       1000,
       500,
       1000},
      {"credit to the first installment",
       input(1, 3, 4, 1000, 600),
       {250, 250, 250, 250},
       {250, 0, 0, 0},
       {0, 250, 250, 250},
       250,
       350,
       1000},
      {"the credit the taxpayer wants",
       wanted,
       {250, 250, 250, 250},
       {250, 50, 0, 0},
       {0, 200, 250, 250},
       300,
       300,
       1000},
      {"entered installments", entered, {100, 200, 300, 400}, {}, {100, 200, 300, 400}, 0, 0, 1000},
      {"the overpayment as estimate",
       input(3, 2, 4, 0, 800),
       {200, 200, 200, 200},
       {200, 200, 200, 200},
       {},
       800,
       0,
       800},
      {"method 4 has no estimate", input(4, 2, 4, 1000, 800), {}, {}, {}, 0, 800, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EstimatedTaxPlan p = plan_estimated_tax(c.in);
    expect_four(p.installments, c.installments, "installment");
    expect_four(p.credits, c.credits, "credit");
    expect_four(p.balances, c.balances, "balance");
    Amount balance_total;
    for (Amount b : p.balances) balance_total += b;
    EXPECT_EQ(p.balance_total, balance_total);
    EXPECT_EQ(p.credited, A(c.credited));
    EXPECT_EQ(p.credit_to_next_year, A(c.credited));
    EXPECT_EQ(p.refund, A(c.refund));
    EXPECT_EQ(p.estimate_less_applied, A(c.open_estimate));
    EXPECT_EQ(p.estimate_copy, p.estimate);
  }
}

// Balances go up to the next multiple of the unit, not to the nearest: 250 and 251 both become
// 300. Installments and totals follow, giving 1200 for a required 1001.
TEST(EstimatedTaxPlan, BalancesRaisedToTheRoundingUnit) {
  EstimatedTaxInput in = input(1, 1, 4, 1001);
  in.rounding_unit = A(100);
  const EstimatedTaxPlan p = plan_estimated_tax(in);
  expect_four(p.balances, {300, 300, 300, 300}, "balance");
  expect_four(p.installments, {300, 300, 300, 300}, "installment");
  EXPECT_EQ(p.estimate_less_applied, A(1200));
  EXPECT_EQ(p.balance_total, A(1200));
  EXPECT_EQ(p.credited, Amount());

  in.rounding_unit = Amount::from_raw(3000);  // 0.3 has no whole part: no rounding
  // Without rounding the last installment is again 1001 - 3 * 250 = 251.
  EXPECT_EQ(plan_estimated_tax(in).balances[3], A(251));
}

// Method 3 takes its estimate from the overpayment, here 0, so the required 1000 must not get
// through.
TEST(EstimatedTaxPlan, OverpaymentMethodWithoutOverpaymentClearsThePlan) {
  const EstimatedTaxPlan p = plan_estimated_tax(input(3, 1, 4, 1000));
  EXPECT_EQ(p.estimate, Amount());
  EXPECT_EQ(p.balance_total, Amount());
  EXPECT_EQ(p.refund, Amount());
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Taking the text by value turns a literal from the table into a named string to hand to
// DAYSERIAL.
std::int32_t serial(std::string text) {
  return DAYSERIAL(text);
}

TEST(InstallmentDueDates, FifteenthOfTheMonthMovedOffTheWeekend) {
  // first and last bound the current tax year; due lists the dates in months 4, 6, 9 and 12 of the
  // year after it. A Saturday moves on two days, a Sunday one.
  struct Case {
    const char* first;
    const char* last;
    std::array<const char*, 4> due;
  };
  const Case cases[] = {
      // Calendar 1995: Apr 15 1996 is a Monday, Jun 15 a Saturday, Sep 15 and Dec 15 Sundays.
      {"010195 ", "123195 ", {"041596", "061796", "091696", "121696"}},
      // Fiscal year from July: the months count from July; the last two fall in 1996.
      {"070194 ", "063095 ", {"101695", "121595", "031596", "061796"}},
      // A short year counts from January of the next year.
      {"070195 ", "123195 ", {"041596", "061796", "091696", "121696"}},
      // Next year in the new century keeps its century.
      {"010199 ", "123199 ", {"04/17/2000", "06/15/2000", "09/15/2000", "12/15/2000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const auto dates = installment_due_dates(c.first, c.last);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(dates[k], serial(c.due[k])) << k + 1;
  }
  // Blank year dates give four zero serials.
  EXPECT_EQ(installment_due_dates("       ", "       "), (std::array<std::int32_t, 4>{}));
}

}  // namespace
}  // namespace ts
