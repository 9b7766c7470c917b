/*
 * Builds next year's estimated tax plan from its input alone, with no shared state. The estimate
 * is chosen by method and split into installments, part of the overpayment is set aside and spread
 * over them, and what remains of each is its balance, which may then be raised to a rounding unit.
 * The helpers fill one plan in turn and read what earlier ones left in it, so their order matters.
 * The refund is settled last, from the credit the installments took.
 */
#include "calc/form1120/estimated_tax_plan.h"

#include <cmath>
#include <cstdint>

#include "common/calc_helpers.h"
#include "platform/integers.h"

namespace ts {

namespace {

// R(amount / n) with the division in floating point and the quotient rounded as it stands.
Amount rounded_share(Amount amount, int n) {
  // A half goes up to the next whole number: 10 over 4 is 2.5 and gives 3.
  return Amount::from_double(std::floor(amount.to_double() / static_cast<double>(n) + 0.5));
}

Amount estimate_by_method(const EstimatedTaxInput& in) {
  Amount e;
  switch (in.method) {
    case 1:
    case 2:
      e = in.required_payment;
      break;
    case 3:
      e = in.overpayment;
      break;
    case 5:
      for (Amount a : in.entered) e += a;
      break;
    default:
      break;
  }
  return e < Amount() ? Amount() : e;
}

// The installments: entered ones for method 5, else equal shares of the estimate over the due
// ones with the last taking what rounding left, then reduced in order by what was applied already.
void set_installments(const EstimatedTaxInput& in, std::size_t first, EstimatedTaxPlan& p) {
  if (in.method == 5) {
    p.installments = in.entered;
    p.balances = in.entered;
    return;
  }
  const Amount share = rounded_share(p.estimate, in.due);
  Amount given;
  for (std::size_t k = first; k < 3; ++k) {
    p.installments[k] = share;
    given += share;
  }
  // With 1001 over four due, the others get 250 each and this one 251, so the installments add up
  // to the estimate.
  p.installments[3] = p.estimate - given;

  // With 300 applied against four installments of 250, the first falls to 0, the second to 200 and
  // the others stay.
  Amount left = in.already_applied;
  for (std::size_t k = first; k < 4; ++k) {
    if (p.installments[k] < left) {
      left -= p.installments[k];
      p.installments[k] = Amount();
    } else {
      p.installments[k] -= left;
      left = Amount();
    }
  }
}

Amount overpayment_credit(const EstimatedTaxInput& in, std::size_t first, Amount open_estimate,
                          const EstimatedTaxPlan& p) {
  if (!(in.overpayment > Amount() && open_estimate > Amount())) return Amount();
  switch (in.credit_code) {
    case 1:
      return Amount();
    case 2:
    case 4:
      // The refund still holds the whole overpayment here, so the credit can't exceed it.
      return POSMIN(open_estimate, p.refund);
    case 3:
      return POSMIN(p.installments[first], p.refund);
    default:
      return POSMIN(p.refund, in.wanted_credit);
  }
}

void spread_credit(const EstimatedTaxInput& in, std::size_t first, EstimatedTaxPlan& p) {
  const Amount total = p.overpayment_credit;
  if (in.credit_code == 3) {
    p.credits[first] = total;
  } else if (in.credit_code == 4) {
    Amount share = rounded_share(total, in.due);
    Amount given;
    for (std::size_t k = first; k < 4; ++k) {
      // Caps the share at what is left of the total: 10 over four gives 3, 3, 3 and then 1,
      // provided each installment is at least that large.
      if (given + share > total) share = total - given;
      const Amount inst = p.installments[k];
      Amount credit;
      if (total >= p.estimate_less_applied) {
        credit = inst;
      } else if (inst >= share) {
        credit = (k == 3) ? total - given : share;
      } else {
        credit = inst;
      }
      p.credits[k] = credit;
      given += credit;
    }
  } else {
    Amount left = total;
    for (std::size_t k = first; k < 4; ++k) {
      const Amount inst = p.installments[k];
      if (inst < left) {
        p.credits[k] = inst;
        left -= inst;
      } else {
        p.credits[k] = left;
        left = Amount();
      }
    }
  }
  p.balance_total = Amount();
  for (std::size_t k = 0; k < 4; ++k) {
    p.balances[k] = p.installments[k] - p.credits[k];
    p.balance_total += p.balances[k];
  }
  p.credited = p.estimate_less_applied - p.balance_total;
}

// Raises each positive balance to a multiple of the unit, and its installment and the totals
// with it.
void round_balances(Amount unit, EstimatedTaxPlan& p) {
  const double whole_unit = static_cast<double>(CLNG(unit));
  // A unit that converts to 0 has no multiples and must not reach the modulus.
  if (whole_unit == 0) return;
  for (std::size_t k = 0; k < 4; ++k) {
    if (!(p.balances[k] > Amount())) continue;
    const std::int32_t r = int_mod(p.balances[k].to_double(), whole_unit);
    if (r <= 0) continue;
    // For a unit of 100 and a balance of 230 the remainder is 30, so 70 is added.
    const Amount raise = unit - Amount(r);
    p.balances[k] += raise;
    p.installments[k] += raise;
    p.estimate_less_applied += raise;
    p.balance_total += raise;
  }
}

}  // namespace

EstimatedTaxPlan plan_estimated_tax(const EstimatedTaxInput& in) {
  EstimatedTaxPlan p;
  // Three due gives 1, leaving installment 0 out; due must be 1 to 4 because this indexes the
  // four-element arrays.
  const std::size_t first = static_cast<std::size_t>(4 - in.due);
  p.estimate = estimate_by_method(in);
  p.estimate_less_applied = POSDIFF(p.estimate, in.already_applied);
  set_installments(in, first, p);

  const Amount open_estimate = POSDIFF(p.estimate, in.already_applied);
  p.refund = in.overpayment;
  p.overpayment_credit = overpayment_credit(in, first, open_estimate, p);
  p.refund -= p.overpayment_credit;

  spread_credit(in, first, p);
  p.credit_to_next_year = p.credited;
  p.estimate_copy = p.estimate;
  if (in.rounding_unit && !in.rounding_unit->is_zero()) round_balances(*in.rounding_unit, p);

  if (in.method == 3 && in.credit_code == 1 && p.estimate.is_zero()) {
    p.balance_total = Amount();
    p.balances = {};
    p.estimate = Amount();
    p.overpayment_credit = Amount();
    p.estimate_copy = Amount();
  }
  // Replaces the interim refund; the credit was fixed before rounding, so raised balances don't
  // lower the refund.
  p.refund = POSDIFF(in.overpayment, p.credit_to_next_year);
  return p;
}

}  // namespace ts
