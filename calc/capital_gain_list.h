// The walk over itemised list 53 that both first passes (Forms 1120S and 1065) make: when the
// client's overflow file CLIENTBASE + ".OVF" exists, the list table is reloaded from the list
// table file (POPINP3) and the chain of list 53 is walked from its first record, each entry
// counted and its gain added on its side. Without the file every total is 0.
//
// A chain that loops or names a record past the end of the file ends the walk where it breaks,
// with the "List Reference Error" box; the entries after the break count as absent. The overflow
// file is only read, and it is closed again before the walk returns.
#pragma once

#include "calc/capital_gain_entry.h"

namespace ts {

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
