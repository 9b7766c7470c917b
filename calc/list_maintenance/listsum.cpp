/*
 * Totals a list by walking its chain in the overflow file from the first record in LISTTAB;
 * LISTSUM and LISTTOT are sum_list with reporting on.
 */
#include "calc/list_maintenance/list_maintenance.h"
#include "common/overflow_file.h"
#include "common/state_block.h"

namespace ts {

Amount sum_list(std::int16_t list, std::int16_t column, bool report) {
  const std::int32_t first = state().LISTTAB(list).LEFIRST;
  Amount total;
  // An empty list returns zero before the overflow file is opened.
  if (first <= 0) return total;
  OverflowFile overflow(state().CLIENTBASE + ".OVF");
  overflow.walk(
      list, first,
      [&](std::int32_t, OVFREC& entry) {
        total += column == 1 ? entry.first_amount() : entry.second_amount();
        return true;
      },
      report);
  return total;
}

Amount LISTSUM(std::int16_t list, std::int16_t column) {
  return sum_list(list, column, true);
}

void LISTTOT(std::int16_t list, Amount& total) {
  total = LISTSUM(list, 1);
}

}  // namespace ts
