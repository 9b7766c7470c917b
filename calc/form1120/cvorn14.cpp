/*
 * Plans next year's estimated tax and splits this year's overpayment between a credit and a
 * refund. It projects a tax from AMOUNTS(894), adjusts and caps it to get the required payment,
 * passes that with the entered choices to plan_estimated_tax, and stores the plan in cells. It
 * relies on results of CVORN05, CVORN07, CVORN10 and CVORN11, so those must have run before it.
 */
#include "calc/form1120/form1120.h"

#include <optional>
#include <string>

#include "calc/form1120/corp_tax_schedule.h"
#include "calc/form1120/estimated_tax_plan.h"
#include "calc/shared/return_cells.h"
#include "common/calc_helpers.h"
#include "common/dates.h"
#include "platform/strings.h"

namespace ts {

namespace {

std::optional<Amount> entered(int k) {
  if (field_empty('D', k)) return std::nullopt;
  return tvd(k);
}

// Gives a date field as a day number, so that two dates can be subtracted.
std::int32_t serial_of_field(char type, int k) {
  std::string text = RTRIM(field(type, k));
  return DAYSERIAL(text);
}

// Next year's tax on the income base AMOUNTS(122): AMOUNTS(123) to (135).
void next_year_tax() {
  const bool group = tva_yes(102);
  // Outside a group the default widths hold and fields 430 to 434 are not read.
  BracketWidths widths;
  if (group) {
    widths = {VALORDEF(field('D', 430), widths.first), VALORDEF(field('D', 431), widths.second),
              VALORDEF(field('D', 432), widths.third)};
  }
  if (tva_yes(3)) {
    // On this branch the schedule cells 123 to 134 keep the zeros CVORN14 set.
    amt(135) = percent_of(amt(122), 35);
  } else {
    const ScheduleFigures f =
        group ? corporate_tax_schedule(amt(122), widths, entered(433), entered(434))
              : corporate_tax_schedule(amt(122), widths);
    for (int i = 0; i < 12; ++i) amt(123 + i) = f.cells[static_cast<std::size_t>(i)];
    amt(135) = f.total();
  }
  if (amt(135) < Amount()) amt(135) = Amount();
}

void store_plan(const EstimatedTaxPlan& p) {
  amt(776) = p.estimate_less_applied;
  // The three runs of four take cells 777 to 780, 782 to 785 and 787 to 790; the cells between
  // them hold single figures.
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    amt(777 + k) = p.installments[i];
    amt(782 + k) = p.credits[i];
    amt(787 + k) = p.balances[i];
  }
  amt(781) = p.credited;
  amt(786) = p.balance_total;
  amt(791) = p.estimate;
  amt(792) = p.overpayment_credit;
  amt(793) = p.estimate_copy;
  amt(30) = p.credit_to_next_year;
  amt(31) = p.refund;
  for (int k = 0; k < 4; ++k) amt(143 + k) = amt(787 + k);
}

}  // namespace

void CVORN14() {
  clear_amounts(776, 793);
  clear_amounts(122, 151);
  amt(850) = tvd_sum(29, 32);

  // Without an estimated-tax method only the overpayment is split.
  amt(31) = amt(29);
  if (field_empty('A', 41)) {
    // The wanted credit cannot exceed the overpayment. With 5000 overpaid, a TVD(36) of 2000
    // leaves 3000 to refund, and one of 9000 takes the whole 5000.
    amt(30) = POSMIN(tvd(36), amt(31));
    amt(31) -= amt(30);
    amt(791) = Amount();
    return;
  }

  const int method_value = tva_number(41);
  // This is the income as CVORN05 taxed it, so a short year it annualised is projected as a full
  // one.
  amt(122) = amt(894);
  if (method_value == 2) amt(122) += tvd(171);
  next_year_tax();

  amt(136) = amt(135) - tvd(179);
  amt(137) = VALORDEF(field('D', 181), amt(63));
  amt(139) = tvd(180) + amt(136) + amt(137) + amt(138);
  amt(140) = amt(139) - tvd(183);

  // A full year's tax of this year caps the required payment.
  if (serial_of_field('C', 2) - serial_of_field('C', 1) >= 360 && !amt(21).is_zero()) {
    // Cell 141 is filled only when the cap applies and otherwise stays zero.
    amt(141) = amt(21);
    amt(142) = POSMIN(amt(140), amt(141));
  } else {
    amt(142) = amt(140);
  }
  if (method_value != 5) amt(151) = amt(142);

  const auto due_dates = installment_due_dates(field('C', 1), field('C', 2));
  for (int k = 0; k < 4; ++k) amt(147 + k) = Amount(due_dates[static_cast<std::size_t>(k)]);

  EstimatedTaxInput in;
  // A zero method or credit code becomes 1, and a due number outside 1 to 4 becomes 4.
  in.method = method_value == 0 ? 1 : method_value;
  in.credit_code = tva_number(10) == 0 ? 1 : tva_number(10);
  const int due = tva_number(42);
  in.due = (due <= 0 || due > 4) ? 4 : due;
  in.required_payment = amt(142);
  in.overpayment = amt(29);
  in.wanted_credit = tvd(36);
  in.already_applied = tvd(184);
  for (int k = 0; k < 4; ++k) in.entered[static_cast<std::size_t>(k)] = tvd(172 + k);
  // Without an entry the input keeps the rounding unit it was constructed with.
  if (!field_empty('D', 185)) in.rounding_unit = tvd(185);
  // Storing the plan overwrites cells 30 and 31, so the overpayment placed in 31 at the start is
  // final only when no method is given.
  store_plan(plan_estimated_tax(in));
}

}  // namespace ts
