/*
 * Turns the rules a caller fills in into one recipient's shares, line by line in ascending order.
 * The caller's functions supply the percentages and the typed entries, so the loop holds just the
 * precedence: own rule, then override, remainder, special and plain. Amounts are read from and
 * written to the shared amount cells.
 */
#include <optional>

#include "common/state_block.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

bool flagged(int cell) {
  return amount_cell(cell) == Amount{1};
}

}  // namespace

void allocate_k1_lines(const K1Allocation& rules) {
  Amount running;
  for (int k = 0; k <= rules.last; ++k) {
    if (k == rules.skipped_first || k == rules.skipped_last) continue;
    const Amount line = amount_cell(rules.lines + k);
    Amount share;
    if (rules.own_rule && rules.own_rule(k, line, share)) {
      // the line's own rule gave the share
    } else if (rules.override_mode) {
      // value_or takes a computed argument, so for a line other than the running one plain() is
      // called even when an entered share wins.
      share = rules.entered(k).value_or(k == rules.running_line ? running : rules.plain(line));
    } else if (rules.remainder_mode) {
      const bool own = flagged(rules.remainder_flags + k);
      if (own && rules.flagged_without_entry_is_zero) {
        share = rules.entered(k).value_or(Amount{});
      } else {
        const std::optional<Amount> entered = own ? rules.entered(k) : std::nullopt;
        share = entered.value_or(k == rules.running_line ? running
                                                         : amount_cell(rules.remainder_cells + k));
      }
    } else if (rules.special_mode) {
      if (const std::optional<Amount> entered = rules.entered(k)) {
        share = *entered;
      } else if (k == rules.running_line) {
        share = running;
      } else if (!amount_cell(rules.special_cells + k).is_zero()) {
        share = rules.special_share(k, line);
      } else {
        share = rules.plain(line);
      }
    } else {
      share = k == rules.running_line ? running : rules.plain(line);
    }
    if (k == 3 || k == 4 || k == 5 || k == 8) running += share;
    amount_cell(3000 + k) = share;
  }
}

}  // namespace ts
