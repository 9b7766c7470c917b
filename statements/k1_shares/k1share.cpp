// K1SHARE: the beneficiary's share of one Schedule K-1 (Form 1041) line.
#include "common/state_block.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_shares/k1_shares.h"

namespace ts {

namespace {

Amount abs_of(Amount a) {
  return a < Amount{} ? -a : a;
}

const Amount kPercent = Amount::from_raw(100);  // 0.01

}  // namespace

// An entered share ends the work early; otherwise the first matching case writes the target. Where
// no case writes, the cell keeps the 0 the caller put there.
void K1SHARE(K1ShareWork& work, const K1Line& line) {
  StateBlock& s = state();
  const Amount zero{};
  const bool final_year = is_yes(s.TVA(5));
  const std::int16_t t = line.target;

  Amount p = typed_number(s.TVD(808)) * kPercent;
  if (!is_filled(s.TVD(808)) && is_filled(s.TVD(807))) p = work.R1;
  // Only a second tier given by amount joins p. A second percentage is added in share_at instead,
  // so the tier is not counted twice.
  if (!is_filled(s.TVD(810)) && is_filled(s.TVD(809))) p += work.R2;
  // A line percentage replaces the ratio of both tiers.
  if (line.percentage != 0) p = typed_number(s.TVD(line.percentage)) * kPercent;
  if (work.step != 3) work.R3 = p;

  Amount estimated;
  if (t == 2228) {
    if (is_filled(s.TVD(815)))
      estimated = round_whole(amount_cell(29) * typed_number(s.TVD(815)) * kPercent);
    else if (is_filled(s.TVD(816)))
      estimated = typed_number(s.TVD(816));
    else
      estimated = amount_cell(29) * (work.R1 + work.R2);
  }

  if (is_filled(s.TVD(line.entered))) {
    amount_cell(t) = typed_number(s.TVD(line.entered));
    return;
  }

  Amount loss;
  if (amount_cell(7) < zero && amount_cell(21) < zero)
    loss = abs_of(amount_cell(21)) - abs_of(amount_cell(7));
  else if (amount_cell(21) < zero && amount_cell(7).is_zero())
    loss = abs_of(amount_cell(21));
  else if (amount_cell(21) < zero && amount_cell(7) > zero && amount_cell(12) > zero)
    loss = Amount{1};

  // The part of V at the second percentage is taken to four decimals in double precision before
  // it is added.
  const double second = typed_number(s.TVD(810)).to_double();
  // With V 1000, ratio 0.25 and a second percentage of 10, the share is 250 + 100 = 350.
  auto share_at = [second](Amount v, Amount ratio) {
    return round_whole(v * ratio + Amount::from_double(v.to_double() * second * 0.01));
  };
  auto share = [&](Amount v) { return share_at(v, p); };
  const Amount source = amount_cell(line.source);
  const bool short_of_income = amount_cell(12) - amount_cell(7) - amount_cell(20) < zero;

  if (final_year && t < 2212) {
    if (loss <= zero && !source.is_zero()) amount_cell(t) = share(source);
  } else if (final_year && t == 2221 && abs_of(amount_cell(21)) > Amount{3000} &&
             amount_cell(21) < zero) {
    Amount v = amount_cell(856);
    // With cell 856 at 0, cell 21 at -5000, cell 7 at -1000 and TVA(134) not "Y", V is -4000; at a
    // ratio of 0.25 alone the line shows 1000.
    if (v.is_zero()) v = is_yes(s.TVA(134)) ? amount_cell(21) : amount_cell(21) - amount_cell(7);
    amount_cell(t) = abs_of(share(v));
  } else if (final_year && t < 2221 && short_of_income) {
    // The line's source only decides whether there is a share; the amount shared is cell 22.
    if (!source.is_zero()) amount_cell(t) = share(amount_cell(22));
  } else if (final_year && t == 2221 && short_of_income) {
    const Amount v = amount_cell(7) > zero ? amount_cell(21) : amount_cell(21) - amount_cell(7);
    amount_cell(t) = abs_of(share(v));
  } else if (line.source != 0) {
    if (line.percentage != 0)
      amount_cell(t) = round_whole(source * p);
    else if (t == 2212 && amount_cell(57) > work.A1 + work.A2)
      amount_cell(t) = share_at(source, work.R3);
    else
      amount_cell(t) = share(source);
  } else if (t == 2213) {
    amount_cell(t) = amount_cell(2208) + amount_cell(2200) + amount_cell(2201) + amount_cell(2202) +
                     amount_cell(2203) + amount_cell(2204);
  } else if (t == 2214) {
    amount_cell(t) = amount_cell(2212) - amount_cell(2213);
  }

  if (t == 2228) amount_cell(t) = estimated;
}

}  // namespace ts
