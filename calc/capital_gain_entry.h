// An entry of itemised list 53 (capital-gain sales) in its overflow record, and the totals the
// first passes of Forms 1120S and 1065 take of the list.
//
// Entry bytes (from 0): 21-40 description, 41-46 date acquired and 47-52 date sold (MMDDYY),
// 53-59 sales price and 60-66 cost or other basis (number text), 67 the holding-period code:
// "S" short-term, "L" long-term, anything else decided by the dates. A reader needs the first 68
// bytes only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/amount.h"

namespace ts {

inline constexpr int kCapitalGainList = 53;
inline constexpr std::size_t kCapitalGainEntryLength = 68;

enum class HoldingPeriod { short_term, long_term };

// The holding period of an entry: by its code, else short-term when either date begins with a
// blank, else long-term when the dates lie more than 365 days apart.
HoldingPeriod holding_period(std::string_view entry);
// Sales price less cost or other basis.
Amount capital_gain(std::string_view entry);

struct CapitalGainTotals {
  Amount short_count;
  Amount long_count;
  Amount short_gain;
  Amount long_gain;

  void add(std::string_view entry);
};

}  // namespace ts
