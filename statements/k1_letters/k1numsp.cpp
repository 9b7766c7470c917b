// K1NUMSP: a Form 1065 partner's share of every K-1 line and of the further items.
#include <optional>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr PropertyLayout kPartnerProperties{true, 427, 466, 439, 440, 441, 539, 540, 541, 336, 546};

bool set(Amount cell) {
  return cell == Amount{1};
}

Amount value(int index) {
  return typed_number(state().TVD(index));
}

// A percentage of the first typed value that is entered (else of the second), at four decimals
// halves up, as a fraction.
double fraction_of(std::int16_t first, std::int16_t second) {
  const StateBlock& s = state();
  const std::int16_t index = is_filled(s.TVD(first)) ? first : second;
  return four_decimals_half_up(typed_number(s.TVD(index)).to_double()) / 100;
}

void partner_fractions(double& profit, double& loss) {
  profit = fraction_of(357, 356);
  loss = fraction_of(360, 359);
}

// The partner's fractions and the return's allocation mode, with the sharing rules the steps
// use.
struct PartnerShares {
  std::int16_t record = 0;
  double pf = 0;  // profit fraction
  double lf = 0;  // loss fraction
  double q = 0;   // the fraction of the further items
  bool y89 = false;
  bool use_entered = false;
  bool override_mode = false;
  bool remainder_mode = false;
  bool special_mode = false;
  bool remainder_recipient = false;

  // An amount shared by its sign: profit fraction above 0, loss fraction below.
  Amount by_sign(Amount x) const {
    if (x > Amount{}) return share_round(x.to_double() * pf);
    if (x < Amount{}) return share_round(x.to_double() * lf);
    return Amount{};
  }
  static Amount times(Amount x, double fraction) { return share_round(x.to_double() * fraction); }
  // The rest of a base over a specially allocated amount, shared over the percentage cell.
  static Amount special_rest(Amount base, Amount allocated, double fraction, Amount over) {
    return over.is_zero()
               ? Amount{}
               : share_round((base - allocated).to_double() * fraction / (over.to_double() / 100));
  }
  // The partner's entered share of line k: an amount, or a percentage of the line.
  std::optional<Amount> entered(int k) const {
    const StateBlock& s = state();
    const int amount = k >= 47 ? 413 + (k - 47) : 368 + k;
    const int percentage = k >= 47 ? 513 + (k - 47) : 468 + k;
    if (use_entered && is_filled(s.TVD(amount))) return value(amount);
    if (use_entered && is_filled(s.TVD(percentage)))
      return share_round(value(percentage).to_double() * amount_cell(400 + k).to_double() / 100);
    return std::nullopt;
  }
  // An entered field used only with TVA(89) "Y".
  Amount y89_or(int index, Amount otherwise) const {
    return y89 && is_filled(state().TVD(index)) ? value(index) : otherwise;
  }
};

PartnerShares partner_shares(std::int16_t record) {
  const StateBlock& s = state();
  PartnerShares p;
  p.record = record;
  partner_fractions(p.pf, p.lf);
  if (!value(363).is_zero())
    p.q = four_decimals_half_up(value(363).to_double()) / 100;
  else if (!value(361).is_zero())
    p.q = four_decimals_half_up(value(361).to_double()) / 100;
  p.y89 = is_yes(s.TVA(89));
  p.use_entered = is_yes(s.TVA(68));
  p.override_mode = set(amount_cell(750)) || set(amount_cell(3068));
  p.remainder_mode = amount_cell(1106) == Amount{2} && amount_cell(752) == Amount{record};
  p.special_mode = set(amount_cell(754));
  p.remainder_recipient = amount_cell(752) == Amount{record};
  return p;
}

// Cells 3000 to 3048: the partner's share of each K-1 line 400 + k by the allocation mode; line
// 27 only for a partner of kind A, I or P with TVA(63) "1", unless an entered share overrides.
void line_shares(const PartnerShares& p) {
  K1Allocation rules;
  rules.lines = 400;
  rules.last = 48;
  rules.skipped_first = 45;
  rules.skipped_last = 46;
  rules.running_line = 17;
  rules.remainder_cells = 460;
  rules.remainder_flags = 850;
  rules.flagged_without_entry_is_zero = true;
  rules.special_cells = 800;
  rules.override_mode = p.override_mode;
  rules.remainder_mode = p.remainder_mode;
  rules.special_mode = p.special_mode;
  rules.plain = [&p](Amount line) { return p.by_sign(line); };
  rules.entered = [&p](int k) { return p.entered(k); };
  rules.special_share = [&p](int k, Amount line) {
    if (line > Amount{})
      return p.special_rest(line, amount_cell(800 + k), p.pf, amount_cell(900 + k));
    if (line < Amount{})
      return p.special_rest(line, amount_cell(800 + k), p.lf, amount_cell(950 + k));
    return Amount{};
  };
  rules.own_rule = [&p](int k, Amount line, Amount& share) {
    if (k != 27) return false;
    const StateBlock& s = state();
    if ((p.override_mode || p.special_mode) && p.entered(27)) {
      share = *p.entered(27);
    } else {
      const std::string_view kind = s.TVA(64);
      if (std::string_view(s.TVA(63)) == "1" && (kind == "A" || kind == "I" || kind == "P"))
        share = p.entered(27).value_or(p.by_sign(line));
    }
    return true;
  };
  allocate_k1_lines(rules);
  amount_cell(3001) = amount_cell(546);
}

// Cell 370: the partner's share of TVD(142), into cell 3067 too.
void share_of_142(const PartnerShares& p) {
  const StateBlock& s = state();
  const Amount base142 = value(142);
  auto entered_or = [&s](int index, Amount otherwise) {
    return is_filled(s.TVD(index)) ? value(index) : otherwise;
  };
  if (p.remainder_mode) {
    amount_cell(3067) = amount_cell(368);
    return;
  }
  if (p.override_mode) {
    amount_cell(370) = entered_or(352, p.by_sign(base142));
  } else if (!amount_cell(763).is_zero() && !amount_cell(758).is_zero()) {
    Amount rest;
    if (base142 > Amount{})
      rest = p.special_rest(base142, amount_cell(758), p.pf, amount_cell(756));
    else if (base142 < Amount{})
      rest = p.special_rest(base142, amount_cell(758), p.lf, amount_cell(757));
    amount_cell(370) = entered_or(352, rest);
  } else {
    amount_cell(370) = entered_or(352, p.by_sign(base142));
    if (amount_cell(763).is_zero()) amount_cell(370) = p.by_sign(base142);
  }
  amount_cell(3067) = amount_cell(370);
}

bool overridden() {
  return !amount_cell(750).is_zero() || !amount_cell(3068).is_zero();
}

// Cell 516: the partner's share of TVD(156) by the fraction q, into cell 3061 too.
void share_of_156(const PartnerShares& p) {
  const StateBlock& s = state();
  const Amount base156 = value(156);
  Amount& item = amount_cell(516);
  if (is_yes(s.TVA(87)))
    item = value(365);
  else if (overridden())
    item = p.y89_or(365, p.times(base156, p.q));
  else if (p.remainder_recipient)
    item = amount_cell(515);
  else if (!amount_cell(755).is_zero() && !amount_cell(759).is_zero())
    item = p.y89_or(365, p.special_rest(base156, amount_cell(759), p.q, amount_cell(765)));
  else if (!amount_cell(755).is_zero())
    item = p.y89_or(365, p.times(base156, p.q));
  else
    item = p.times(base156, p.q);
  amount_cell(3061) = item;
}

// Cell 378: shared by the sign of cell 61, into cell 3062 too.
void share_of_378(const PartnerShares& p) {
  const Amount base378 = value(157) - value(160) + amount_cell(61);
  auto by_sign61 = [&p](Amount x) {
    if (amount_cell(61) > Amount{}) return p.times(x, p.pf);
    if (amount_cell(61) < Amount{}) return p.times(x, p.lf);
    return Amount{};
  };
  Amount& item = amount_cell(378);
  if (overridden()) {
    item = p.y89_or(366, by_sign61(base378));
  } else if (p.remainder_recipient) {
    item = amount_cell(377);
  } else if (!amount_cell(755).is_zero() && !amount_cell(760).is_zero()) {
    Amount rest;
    if (amount_cell(61) > Amount{} && !amount_cell(763).is_zero())
      rest = p.special_rest(base378, amount_cell(760), p.pf, amount_cell(763));
    else if (amount_cell(61) < Amount{} && !amount_cell(764).is_zero())
      rest = p.special_rest(base378, amount_cell(760), p.lf, amount_cell(764));
    item = p.y89_or(366, rest);
  } else if (!amount_cell(755).is_zero()) {
    item = p.y89_or(366, by_sign61(base378));
  } else {
    item = by_sign61(base378);
  }
  amount_cell(3062) = item;
}

// Cells 784 and 785: the partner's shares of TVD(158) and TVD(159); their sum in cell 521.
void shares_of_158_159(const PartnerShares& p) {
  const StateBlock& s = state();
  for (int j = 0; j <= 1; ++j) {
    const Amount base = value(158 + j);
    const int field = j == 0 ? 367 : 278;
    Amount& item = amount_cell(784 + j);
    if (is_yes(s.TVA(88)))
      item = value(field);
    else if (!amount_cell(750).is_zero())
      item = p.y89_or(field, p.times(base, p.q));
    else if (amount_cell(752) == Amount{s.COPYNO})
      item = amount_cell(790 + j);
    else if (!amount_cell(755).is_zero() && !amount_cell(761 + j).is_zero())
      item = p.y89_or(field, p.special_rest(base, amount_cell(761 + j), p.q, amount_cell(766 + j)));
    else if (!amount_cell(755).is_zero())
      item = p.y89_or(field, p.times(base, p.q));
    else
      item = p.times(base, p.q);
  }
  amount_cell(521) = amount_cell(784) + amount_cell(785);
  amount_cell(3045) = amount_cell(784);
  amount_cell(3046) = amount_cell(785);
  amount_cell(3063) = amount_cell(521);
}

// Cell 379, the partner's total of the further items, and cell 385, its percentage of cell 384.
void further_totals(const PartnerShares& p) {
  const StateBlock& s = state();
  const Amount adjustment = p.y89 && is_filled(s.TVD(364)) ? value(364) : Amount{};
  amount_cell(379) = amount_cell(516) - amount_cell(521) + amount_cell(378) + adjustment;
  amount_cell(3064) = amount_cell(379);
  amount_cell(3065) = value(361);
  if (is_filled(s.TVD(362)))
    amount_cell(385) = value(362);
  else if (amount_cell(379) > Amount{} && !amount_cell(384).is_zero())
    amount_cell(385) =
        p.remainder_recipient
            ? Amount{100} - amount_cell(386)
            : Amount::from_double(four_decimals_half_up(100 * amount_cell(379).to_double() /
                                                        amount_cell(384).to_double()));
  else
    amount_cell(385) = Amount{};
  amount_cell(3066) = amount_cell(385);
}

}  // namespace

void K1NUMSP(Amount& lossfrac, Amount& profitfrac, std::int16_t rec) {
  StateBlock& s = state();
  for (int n = 3000; n <= 3068; ++n) amount_cell(n) = Amount{};
  const std::int16_t kept_slot = s.FILESLOT;
  const std::int16_t record = rec == 0 ? s.COPYNO : rec;
  double pf = 0;
  double lf = 0;

  s.FILESLOT = 2;
  if (slot_file_exists(2)) {
    CLOSETVDATA(2);
    select_recipient(record);
    divide_for_copy(kPartnerProperties, 1101, partner_fractions, record);
    const PartnerShares p = partner_shares(record);
    pf = p.pf;
    lf = p.lf;
    amount_cell(1107) = Amount::from_double(p.q);
    line_shares(p);
    share_of_142(p);
    amount_cell(3060) = value(364);
    share_of_156(p);
    share_of_378(p);
    shares_of_158_159(p);
    further_totals(p);
    CLOSETVDATA(2);
  }
  s.FILESLOT = kept_slot;
  if (TRIM(s.STATECODE).empty()) {
    lossfrac = Amount::from_double(lf);
    profitfrac = Amount::from_double(pf);
  }
}

}  // namespace ts
