/*
 * Totals the capital-gain list from the client's overflow file and hands the result to four amount
 * cells of the caller's choice. Storing runs the whole walk each time; nothing is kept between
 * calls.
 */
#include "calc/first_pass/first_pass.h"

#include <string>

#include "calc/shared/return_cells.h"
#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/file_services.h"

namespace ts {

CapitalGainTotals total_capital_gain_list() {
  CapitalGainTotals totals;
  const std::string name = state().CLIENTBASE + ".OVF";
  if (!file_exists(name)) return totals;
  // Reloading has to come before LEFIRST is read below, because the walk starts at the record that
  // the refreshed table names.
  POPINP3();
  OverflowFile file(name);
  file.walk(kCapitalGainList, state().LISTTAB(kCapitalGainList).LEFIRST,
            [&totals](std::int32_t, OVFREC& entry) {
              totals.add(entry);
              return true;
            });
  return totals;
}

void store_capital_gain_list(const CapitalGainCells& cells) {
  const CapitalGainTotals totals = total_capital_gain_list();
  amt(cells.short_count) = totals.short_count;
  amt(cells.long_count) = totals.long_count;
  amt(cells.short_gain) = totals.short_gain;
  amt(cells.long_gain) = totals.long_gain;
}

}  // namespace ts
