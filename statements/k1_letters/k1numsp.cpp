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

}  // namespace

void K1NUMSP(Amount& lossfrac, Amount& profitfrac, std::int16_t rec) {
  StateBlock& s = state();
  auto cell = [&s](int n) -> Amount& { return s.AMOUNTS(n); };
  auto value = [&s](int index) { return typed_number(s.TVD(index)); };
  for (int n = 3000; n <= 3068; ++n) cell(n) = Amount{};
  const std::int16_t kept_slot = s.FILESLOT;
  const std::int16_t record = rec == 0 ? s.COPYNO : rec;
  double pf = 0;
  double lf = 0;

  s.FILESLOT = 2;
  if (slot_file_exists(2)) {
    CLOSETVDATA(2);
    select_recipient(record);
    partner_fractions(pf, lf);
    divide_for_copy(kPartnerProperties, 1101, partner_fractions, record);
    partner_fractions(pf, lf);

    double q = 0;
    if (!value(363).is_zero())
      q = four_decimals_half_up(value(363).to_double()) / 100;
    else if (!value(361).is_zero())
      q = four_decimals_half_up(value(361).to_double()) / 100;
    cell(1107) = Amount::from_double(q);
    const bool y89 = is_yes(s.TVA(89));
    const Amount adjustment = y89 && is_filled(s.TVD(364)) ? value(364) : Amount{};

    auto by_sign = [&](Amount x) {
      if (x > Amount{}) return share_round(x.to_double() * pf);
      if (x < Amount{}) return share_round(x.to_double() * lf);
      return Amount{};
    };
    auto times = [](Amount x, double fraction) { return share_round(x.to_double() * fraction); };
    // The rest of a base over a specially allocated amount, shared over the percentage cell.
    auto special_rest = [&](Amount base, Amount allocated, double fraction, Amount over) {
      return over.is_zero() ? Amount{}
                            : share_round((base - allocated).to_double() * fraction /
                                          (over.to_double() / 100));
    };
    const bool use_entered = is_yes(s.TVA(68));
    auto entered = [&](int k) -> std::optional<Amount> {
      const int amount = k >= 47 ? 413 + (k - 47) : 368 + k;
      const int percentage = k >= 47 ? 513 + (k - 47) : 468 + k;
      if (use_entered && is_filled(s.TVD(amount))) return value(amount);
      if (use_entered && is_filled(s.TVD(percentage)))
        return share_round(value(percentage).to_double() * cell(400 + k).to_double() / 100);
      return std::nullopt;
    };

    const bool override_mode = set(cell(750)) || set(cell(3068));
    const bool remainder_mode = cell(1106) == Amount{2} && cell(752) == Amount{record};
    const bool special_mode = set(cell(754));
    const bool remainder_recipient = cell(752) == Amount{record};
    Amount running;
    for (int k = 0; k <= 48; ++k) {
      if (k == 45 || k == 46) continue;
      const Amount line = cell(400 + k);
      Amount share;
      if (k == 27 && (override_mode || special_mode) && entered(27)) {
        share = *entered(27);
      } else if (k == 27) {
        const std::string_view kind = s.TVA(64);
        if (std::string_view(s.TVA(63)) == "1" && (kind == "A" || kind == "I" || kind == "P"))
          share = entered(27).value_or(by_sign(line));
      } else if (override_mode) {
        share = entered(k).value_or(k == 17 ? running : by_sign(line));
      } else if (remainder_mode) {
        if (set(cell(850 + k)))
          share = entered(k).value_or(Amount{});
        else
          share = k == 17 ? running : cell(460 + k);
      } else if (special_mode) {
        if (const std::optional<Amount> own = entered(k)) {
          share = *own;
        } else if (k == 17) {
          share = running;
        } else if (!cell(800 + k).is_zero()) {
          if (line > Amount{})
            share = special_rest(line, cell(800 + k), pf, cell(900 + k));
          else if (line < Amount{})
            share = special_rest(line, cell(800 + k), lf, cell(950 + k));
        } else {
          share = by_sign(line);
        }
      } else {
        share = k == 17 ? running : by_sign(line);
      }
      if (k == 3 || k == 4 || k == 5 || k == 8) running += share;
      cell(3000 + k) = share;
    }
    cell(3001) = cell(546);

    // Cell 370: the partner's share of TVD(142).
    const Amount base142 = value(142);
    auto entered_or = [&](int index, Amount otherwise) {
      return is_filled(s.TVD(index)) ? value(index) : otherwise;
    };
    if (remainder_mode) {
      cell(3067) = cell(368);
    } else {
      if (override_mode) {
        cell(370) = entered_or(352, by_sign(base142));
      } else if (!cell(763).is_zero() && !cell(758).is_zero()) {
        Amount rest;
        if (base142 > Amount{})
          rest = special_rest(base142, cell(758), pf, cell(756));
        else if (base142 < Amount{})
          rest = special_rest(base142, cell(758), lf, cell(757));
        cell(370) = entered_or(352, rest);
      } else {
        cell(370) = entered_or(352, by_sign(base142));
        if (cell(763).is_zero()) cell(370) = by_sign(base142);
      }
      cell(3067) = cell(370);
    }
    cell(3060) = value(364);

    // An entered field used only with TVA(89) "Y".
    auto y89_or = [&](int index, Amount otherwise) {
      return y89 && is_filled(s.TVD(index)) ? value(index) : otherwise;
    };
    const bool overridden = !cell(750).is_zero() || !cell(3068).is_zero();
    const Amount base156 = value(156);
    if (is_yes(s.TVA(87)))
      cell(516) = value(365);
    else if (overridden)
      cell(516) = y89_or(365, times(base156, q));
    else if (remainder_recipient)
      cell(516) = cell(515);
    else if (!cell(755).is_zero() && !cell(759).is_zero())
      cell(516) = y89_or(365, special_rest(base156, cell(759), q, cell(765)));
    else if (!cell(755).is_zero())
      cell(516) = y89_or(365, times(base156, q));
    else
      cell(516) = times(base156, q);
    cell(3061) = cell(516);

    // Cell 378: shared by the sign of cell 61.
    const Amount base378 = value(157) - value(160) + cell(61);
    auto by_sign61 = [&](Amount x) {
      if (cell(61) > Amount{}) return times(x, pf);
      if (cell(61) < Amount{}) return times(x, lf);
      return Amount{};
    };
    if (overridden) {
      cell(378) = y89_or(366, by_sign61(base378));
    } else if (remainder_recipient) {
      cell(378) = cell(377);
    } else if (!cell(755).is_zero() && !cell(760).is_zero()) {
      Amount rest;
      if (cell(61) > Amount{} && !cell(763).is_zero())
        rest = special_rest(base378, cell(760), pf, cell(763));
      else if (cell(61) < Amount{} && !cell(764).is_zero())
        rest = special_rest(base378, cell(760), lf, cell(764));
      cell(378) = y89_or(366, rest);
    } else if (!cell(755).is_zero()) {
      cell(378) = y89_or(366, by_sign61(base378));
    } else {
      cell(378) = by_sign61(base378);
    }
    cell(3062) = cell(378);

    for (int j = 0; j <= 1; ++j) {
      const Amount base = value(158 + j);
      const int field = j == 0 ? 367 : 278;
      Amount& item = cell(784 + j);
      if (is_yes(s.TVA(88)))
        item = value(field);
      else if (!cell(750).is_zero())
        item = y89_or(field, times(base, q));
      else if (cell(752) == Amount{s.COPYNO})
        item = cell(790 + j);
      else if (!cell(755).is_zero() && !cell(761 + j).is_zero())
        item = y89_or(field, special_rest(base, cell(761 + j), q, cell(766 + j)));
      else if (!cell(755).is_zero())
        item = y89_or(field, times(base, q));
      else
        item = times(base, q);
    }
    cell(521) = cell(784) + cell(785);
    cell(3045) = cell(784);
    cell(3046) = cell(785);
    cell(3063) = cell(521);
    cell(379) = cell(516) - cell(521) + cell(378) + adjustment;
    cell(3064) = cell(379);
    cell(3065) = value(361);
    if (is_filled(s.TVD(362)))
      cell(385) = value(362);
    else if (cell(379) > Amount{} && !cell(384).is_zero())
      cell(385) = remainder_recipient ? Amount{100} - cell(386)
                                      : Amount::from_double(four_decimals_half_up(
                                            100 * cell(379).to_double() / cell(384).to_double()));
    else
      cell(385) = Amount{};
    cell(3066) = cell(385);
    CLOSETVDATA(2);
  }
  s.FILESLOT = kept_slot;
  if (TRIM(s.STATECODE).empty()) {
    lossfrac = Amount::from_double(lf);
    profitfrac = Amount::from_double(pf);
  }
}

}  // namespace ts
