// Next year's estimated tax of a Form 1120 return: the estimate by method, its installments, the
// part of this year's overpayment credited to it and spread over the installments, and the
// refund. A pure computation; CVORN14 reads its inputs from the return and stores the plan.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/amount.h"

namespace ts {

struct EstimatedTaxInput {
  int method = 1;       // 1, 2: the required payment; 3: the overpayment; 4: none; 5: entered
  int credit_code = 1;  // 1 none, 2 and 4 up to the estimate (4 spread evenly), 3 first
                        // installment, other: the wanted credit
  int due = 4;          // installments still due, 1 to 4 (the last `due` of the four)
  Amount required_payment;
  Amount overpayment;
  Amount wanted_credit;
  Amount already_applied;
  std::array<Amount, 4> entered{};      // the four installments of method 5
  std::optional<Amount> rounding_unit;  // balances raised to a multiple of it
};

struct EstimatedTaxPlan {
  Amount estimate_less_applied;  // what is still to be paid over the year
  std::array<Amount, 4> installments{};
  Amount credited;  // overpayment credited to the installments
  std::array<Amount, 4> credits{};
  Amount balance_total;
  std::array<Amount, 4> balances{};
  Amount estimate;
  Amount overpayment_credit;  // part of the overpayment set aside for the credit
  Amount estimate_copy;
  Amount credit_to_next_year;
  Amount refund;
};

EstimatedTaxPlan plan_estimated_tax(const EstimatedTaxInput& in);

// Due dates (day serials) of the four installments of next year's estimated tax: the 15th of the
// 4th, 6th, 9th and 12th month of the tax year that follows the one from first_day to last_day
// (MMDDYY texts), counted from January when the year is shorter than 360 days; a date on a
// Saturday or a Sunday moves to the Monday. No tax year (a blank first day) gives no dates (0).
std::array<std::int32_t, 4> installment_due_dates(std::string_view first_day,
                                                  std::string_view last_day);

}  // namespace ts
