// An entry of itemised list 53 (capital-gain sales) in its overflow record, and the totals the
// first passes of Forms 1120S and 1065 take of the list.
//
// Entry bytes (from 0): 21-40 description, 41-46 date acquired and 47-52 date sold (MMDDYY),
// 53-59 sales price and 60-66 cost or other basis (number text), 67 the holding-period code:
// "S" short-term, "L" long-term, anything else decided by the dates.
//
// `total_capital_gain_list` (capital_gain_list.h) walks the list.
#pragma once

#include <cstddef>

#include "common/list_files.h"
#include "platform/amount.h"

namespace ts {

inline constexpr int kCapitalGainList = 53;

enum class HoldingPeriod { short_term, long_term };

// The holding period of an entry: by its code, else short-term when either date begins with a
// blank, else long-term when the dates lie more than 365 days apart.
HoldingPeriod holding_period(const OVFREC& entry);
// Sales price less cost or other basis.
Amount capital_gain(const OVFREC& entry);

struct CapitalGainTotals {
  Amount short_count;
  Amount long_count;
  Amount short_gain;
  Amount long_gain;

  void add(const OVFREC& entry);
};

}  // namespace ts
