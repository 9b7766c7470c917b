// K1NUMSS: a Form 1120S shareholder's share of every K-1 line.
#include <optional>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr PropertyLayout kShareholderProperties{false, 411, 462, 423, 424, 425,
                                                601,   602, 603, 593, 608};

// The flag "1" of a mode cell.
bool set(Amount cell) {
  return cell == Amount{1};
}

// The shareholder's fraction of the properties: TVD(283) at four decimals, over 100.
void shareholder_fraction(double& profit, double& loss) {
  profit = loss = four_decimals_half_up(typed_number(state().TVD(283)).to_double()) / 100;
}

}  // namespace

// A non-zero pct is taken as the shareholder's percentage in place of the typed TVD(283), and cell
// 3046 then forces override mode further down. Either one is held to four decimals before it
// becomes the fraction f.
void K1NUMSS(Amount& pct, std::int16_t rec) {
  StateBlock& s = state();
  Amount p = Amount::from_double(four_decimals_half_up(typed_number(s.TVD(283)).to_double()));
  if (pct.is_zero()) {
    amount_cell(3046) = Amount{};
  } else {
    p = Amount::from_double(four_decimals_half_up(pct.to_double()));
    amount_cell(3046) = Amount{1};
  }
  const double f = p.to_double() / 100;
  const std::int16_t kept_slot = s.FILESLOT;
  const std::int16_t record = rec == 0 ? s.COPYNO : rec;

  s.FILESLOT = 2;
  if (slot_file_exists(2)) {
    CLOSETVDATA(2);
    // The clearing stops at 3045 because cell 3046 already holds the flag set above, which the
    // override test still has to read.
    for (int n = 3000; n <= 3045; ++n) amount_cell(n) = Amount{};
    select_recipient(record);

    // Only a state return divides the properties here. An entered amount, or else an entered
    // percentage of cell 35, then replaces the divided total in cell 608, so it has to come after
    // the division.
    if (!TRIM(s.STATECODE).empty()) {
      divide_for_copy(kShareholderProperties, 797, shareholder_fraction, record);
      const bool use_entered = is_yes(s.TVA(62));
      if (use_entered && is_filled(s.TVD(219)))
        amount_cell(608) = typed_number(s.TVD(219));
      else if (use_entered && is_filled(s.TVD(474)))
        amount_cell(608) =
            share_round(typed_number(s.TVD(474)).to_double() * amount_cell(35).to_double() / 100);
    }

    const bool use_entered = is_yes(s.TVA(62));
    // The entered share of line k, an amount before a percentage: for k = 1, TVD(219), else
    // TVD(474) percent of cell 751. With 25 typed and 1,000 on the line the share is 250.
    auto entered = [&](int k) -> std::optional<Amount> {
      if (use_entered && is_filled(s.TVD(218 + k))) return typed_number(s.TVD(218 + k));
      if (use_entered && is_filled(s.TVD(473 + k)))
        return share_round(typed_number(s.TVD(473 + k)).to_double() *
                           amount_cell(750 + k).to_double() / 100);
      return std::nullopt;
    };
    K1Allocation rules;
    rules.lines = 750;
    rules.last = 42;
    rules.running_line = 16;
    rules.remainder_cells = 801;
    rules.remainder_flags = 1450;
    rules.special_cells = 1400;
    rules.override_mode = set(amount_cell(1358)) || set(amount_cell(3046));
    rules.remainder_mode = amount_cell(796) == Amount{100} && amount_cell(1356) == Amount{record};
    rules.special_mode = set(amount_cell(1357));
    rules.plain = [f](Amount line) { return share_round(line.to_double() * f); };
    rules.entered = entered;
    // What is left after the special allocation, shared over the percentage in cell 1500 + k. A
    // line of 10,000 with 4,000 allocated, f = 0.3 and 60 in that cell gives 6,000 * 0.3 / 0.6 =
    // 3,000. A zero percentage gives zero instead of a division by zero.
    rules.special_share = [f](int k, Amount line) {
      const Amount over = amount_cell(1500 + k);
      return over.is_zero() ? Amount{}
                            : share_round((line - amount_cell(1400 + k)).to_double() * f /
                                          (over.to_double() / 100));
    };
    allocate_k1_lines(rules);
    // These cells are set after the allocation so that the typed values, and the property total in
    // 3001, have the last word.
    if (is_filled(s.TVD(260))) amount_cell(3042) = typed_number(s.TVD(260));
    for (int k = 0; k <= 2; ++k) amount_cell(3043 + k) = typed_number(s.TVD(261 + k));
    amount_cell(3001) = amount_cell(608);
    CLOSETVDATA(2);
  }
  s.FILESLOT = kept_slot;
  // The percentage used goes back to the caller only when no state code is set, even if slot 2 has
  // no file.
  if (TRIM(s.STATECODE).empty()) pct = p;
}

void K1NOP(std::int16_t /*unused*/) {}

}  // namespace ts
