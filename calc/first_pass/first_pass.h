// Helpers of the first passes of Forms 1120S and 1065 (SVORN1, PVORN1): gross receipts, the
// balance-sheet column sets, and the entries and totals of itemised list 53 (capital-gain sales).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/list_files.h"
#include "platform/amount.h"

namespace ts {

// Gross receipts: the sum of five entered amounts from `first_field` into `total_cell`, and that
// sum less the entered amount that follows them into AMOUNTS(2).
void compute_gross_receipts(int total_cell, int first_field);

// One column set of a balance sheet: four net amounts (an entered amount less the entered amount
// after it), the asset total and the total of the other side, written to six consecutive amount
// cells.
struct BalanceColumn {
  int first_cell;                     // the four nets, then the asset total, then the other side
  std::array<int, 4> net_fields;      // net k is TVD(f) - TVD(f + 1)
  std::span<const int> asset_fields;  // added to the asset total after the four nets
  int other_first;                    // the other side: TVD(other_first) to TVD(other_last),
  int other_last;
  int other_less;  // less TVD(other_less); 0 when nothing is taken off
};

void compute_balance_column(const BalanceColumn& column);

// The asset total of the second set when it is not 0, else the first set's, into `cell`.
void choose_asset_total(int cell, int first_total, int second_total);

// An entry of itemised list 53 in its overflow record. Entry bytes (from 0): 21-40 description,
// 41-46 date acquired and 47-52 date sold (MMDDYY), 53-59 sales price and 60-66 cost or other
// basis (number text), 67 the holding-period code: "S" short-term, "L" long-term, anything else
// decided by the dates.
inline constexpr int kCapitalGainList = 53;

// The fields of a list-53 entry as their texts.
class CapitalGainSale {
 public:
  explicit CapitalGainSale(const OVFREC& entry) : entry_(entry) {}

  std::string description() const { return entry_.field(21, 20); }
  std::string acquired() const { return entry_.field(41, 6); }
  std::string sold() const { return entry_.field(47, 6); }
  std::string price_text() const { return entry_.field(53, 7); }
  std::string cost_text() const { return entry_.field(60, 7); }
  std::string holding_code() const { return entry_.field(67, 1); }

 private:
  const OVFREC& entry_;
};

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

// The walk over list 53 that both first passes make: when the client's overflow file
// CLIENTBASE + ".OVF" exists, the list table is reloaded from the list table file (POPINP3) and
// the chain of list 53 is walked from its first record, each entry counted and its gain added on
// its side. Without the file every total is 0.
//
// A chain that loops or names a record past the end of the file ends the walk where it breaks,
// with the "List Reference Error" box; the entries after the break count as absent. The overflow
// file is only read, and it is closed again before the walk returns.
CapitalGainTotals total_capital_gain_list();

// The amount cells a return keeps the totals of list 53 in.
struct CapitalGainCells {
  int short_count;
  int long_count;
  int short_gain;
  int long_gain;
};

// total_capital_gain_list into the four cells.
void store_capital_gain_list(const CapitalGainCells& cells);

}  // namespace ts
