// K1ALLOC: the beneficiary's share ratios by distribution step, with the capital-gain inputs that
// the page computes before the steps.
#include <cmath>
#include <string>

#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_shares/k1_shares.h"

namespace ts {

namespace {

const Amount kHundred{100};

}  // namespace

// The denominator is not tested here, so a caller must rule out 0 first. A quotient of 1 by 3 is
// kept as 0.3333.
Amount ratio_of(double numerator, double denominator) {
  return Amount::from_double(numerator / denominator);
}

void k1_capital_gain_inputs(K1ShareWork& work) {
  const StateBlock& s = state();
  const Amount short_term = s.AMOUNTS(837);
  const Amount long_term = s.AMOUNTS(838);
  const bool any = TRIM(s.TVA(1)) == "G" || is_yes(s.TVA(5));
  work.G = Amount{};
  if (short_term > Amount{} || any) work.G += short_term;
  if (long_term > Amount{} || any) work.G += long_term;
  // With gains of 300 short-term and 100 long-term, G is 400, Q1 is 0.75 and Q2 is 0.25. A sum of
  // 0 cannot be divided, so both parts then become 1.
  if (short_term > Amount{} || long_term > Amount{} || any) {
    const Amount n = short_term + long_term;
    if (n.is_zero()) {
      work.Q1 = work.Q2 = Amount{1};
    } else {
      work.Q1 = ratio_of(short_term.to_double(), n.to_double());
      work.Q2 = ratio_of(long_term.to_double(), n.to_double());
    }
  } else {
    // Q1 keeps the 0 it started with, so this depends on fresh working values.
    work.Q2 = Amount{1};
  }
}

void K1ALLOC(K1ShareWork& work) {
  const StateBlock& s = state();
  const std::string_view first_amount = s.TVD(807);
  const std::string_view first_percentage = s.TVD(808);
  const std::string_view second_amount = s.TVD(809);
  const std::string_view second_percentage = s.TVD(810);
  const Amount pct1 = typed_number(first_percentage);
  const Amount pct2 = typed_number(second_percentage);

  // One tier with an amount above 0 and no percentage is enough to send both tiers through the
  // amount steps.
  const bool by_amount = (typed_number(first_amount) > Amount{} && pct1.is_zero()) ||
                         (typed_number(second_amount) > Amount{} && pct2.is_zero());
  if (!by_amount) {
    work.step = 6;
    work.R1 = pct1 * Amount::from_raw(100);
    work.R2 = pct2 * Amount::from_raw(100);
    K1LINES(work);
    return;
  }

  // Step 2: the tier amounts and totals.
  const Amount income = s.AMOUNTS(57);
  // An entered amount is used as it stands; otherwise 25 percent of 10001 is 2500.25, rounded to
  // 2500.
  work.A1 =
      is_filled(first_amount) ? val_amount(first_amount) : round_whole(pct1 * income / kHundred);
  work.T1 = s.AMOUNTS(2261);
  work.A2 =
      is_filled(second_amount) ? val_amount(second_amount) : round_whole(pct2 * income / kHundred);
  work.T2 = s.AMOUNTS(2262);

  // The base of the quotients; without income above 0, or with a base of 0 or below (capital
  // gains kept out of it), a quotient over it is 0.
  Amount base = income;
  if (is_yes(s.TVA(134))) base = income - s.AMOUNTS(838) - s.AMOUNTS(837);
  const bool has_base = income > Amount{} && base > Amount{};
  auto over_base = [&](double numerator) {
    return has_base ? ratio_of(numerator, base.to_double()) : Amount{};
  };
  auto tier_ratio = [&](std::string_view percentage, Amount amount) {
    return is_filled(percentage) ? ratio_of(typed_number(percentage).to_double(), 100)
                                 : over_base(amount.to_double());
  };

  const Amount available = income + s.AMOUNTS(50);
  // Both comparisons are strict, so an exact match falls to the next step. With income 100, cell
  // 50 at 0, T1 80 and T2 40, step 4 applies and U2 is 20; an A2 of 10 covers 10 * 20 / 40 = 5,
  // which over a base of 100 gives R2 0.05.
  if (available > work.T1 + work.T2) {
    work.step = 3;
    work.R1 = tier_ratio(first_percentage, work.A1);
    work.R2 = tier_ratio(second_percentage, work.A2);
    if (work.T2 > Amount{}) work.R3 = ratio_of(work.A2.to_double(), work.T2.to_double());
  } else if (available > work.T1) {
    work.step = 4;
    work.U2 = income - work.T1;
    work.R1 = tier_ratio(first_percentage, work.A1);
    work.R2 = work.T2 > Amount{}
                  ? over_base(work.A2.to_double() * work.U2.to_double() / work.T2.to_double())
                  : Amount{};
  } else {
    work.step = 5;
    // The covered amount is capped at T1, so the first tier is not shared out beyond its total,
    // and the second tier gets nothing.
    work.U5 = income + s.AMOUNTS(17);
    if (work.U5 > work.T1) work.U5 = work.T1;
    work.R1 = work.T1 > Amount{}
                  ? over_base(work.A1.to_double() * work.U5.to_double() / work.T1.to_double())
                  : Amount{};
    work.R2 = Amount{};
  }
  // The step and ratios must be final by now, because K1SHARE reads them for its lines.
  K1LINES(work);
}

void beneficiary_share_lines() {
  K1ShareWork work;
  // This must come first: K1LINES, run inside K1ALLOC, calls FVORN29, which clears and rebuilds
  // cells 837 and 838.
  k1_capital_gain_inputs(work);
  K1ALLOC(work);
}

}  // namespace ts
