// The corporate rate schedule shared by the regular tax and next year's estimated tax: three
// bracket widths taxed at 15, 25 and 34 percent, the rest at 35 percent, a 5 percent surcharge on
// income over 100000 (at most 11750) and a 3 percent surcharge on income over 15000000 (at most
// 100000). A personal service corporation pays a flat 35 percent instead.
#pragma once

#include <array>
#include <optional>

#include "calc/shared/shared.h"
#include "platform/amount.h"

namespace ts {

struct BracketWidths {
  Amount first = Amount(50000);
  Amount second = Amount(25000);
  Amount third = Amount(9925000);
};

// The twelve figures of the schedule, in the order of their consecutive amount cells: part in
// bracket 1, rest above it, part in bracket 2, rest, part in bracket 3, rest; the four bracket
// taxes; the 5 and the 3 percent surcharge.
struct ScheduleFigures {
  std::array<Amount, 12> cells{};
  Amount total() const;  // sum of the taxes and surcharges
  int top_rate() const;  // 35, 34, 25 or 15
};

// An entered surcharge (override) replaces the computed one.
ScheduleFigures corporate_tax_schedule(Amount income, const BracketWidths& widths,
                                       std::optional<Amount> surcharge5 = std::nullopt,
                                       std::optional<Amount> surcharge3 = std::nullopt);

}  // namespace ts
