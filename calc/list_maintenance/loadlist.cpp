#include <string>

#include "calc/list_maintenance/list_maintenance.h"
#include "common/list_files.h"
#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {

namespace {

OVFREC new_entry(std::int16_t list, std::int32_t previous, std::string_view description,
                 std::string_view amount_text) {
  OVFREC entry;
  entry.set_next(0);
  entry.set_previous(previous);
  entry.set_list(list);
  entry.set_description(description);
  entry.set_first_amount_text(amount_text);
  return entry;
}

}  // namespace

ListEntryResult load_list_entry(std::int16_t list, std::string_view description, Amount amount,
                                std::int16_t drop_zero) {
  if (list < 1 || list > kDescriptionLists) return {};
  const bool zero_drop = amount.is_zero() && drop_zero != 0;
  // The text is made first, so that an amount too large for its field changes nothing.
  const std::string amount_text = zero_drop ? std::string() : amount_field_text(amount);
  // A stored description holds at most its field's width, so only that much of the argument can
  // ever match it.
  const std::string wanted = UCASE(description.substr(0, kDescriptionWidth));

  LISTENTRY& table_entry = state().LISTTAB(list);
  OverflowFile overflow(state().CLIENTBASE + ".OVF");
  ListEntryResult result;
  bool placed = false;
  Amount total;
  // One walk places the entry and goes on to the end of the chain for the list's new total.
  const ChainWalk walk =
      overflow.walk(list, table_entry.LEFIRST, [&](std::int32_t r, OVFREC& entry) {
        if (!placed) {
          const std::string before = entry.bytes();
          if (UCASE(RTRIM(entry.description())) == wanted) {
            if (zero_drop) entry.set_description("");
            placed = true;
          } else if (entry.empty_slot() && !zero_drop) {
            entry.set_description(description);
            placed = true;
          }
          if (placed) {
            entry.set_first_amount_text(amount_text);
            overflow.write(r, entry);
            result.changed = entry.bytes() != before;
          }
        }
        total += entry.first_amount();
        return true;
      });
  const bool broken = walk.end == ChainEnd::broken;

  bool first_entry = false;
  if (!zero_drop && !placed) {
    const std::int32_t added = ovf_append_number(overflow.length());
    // The new record exists before anything points to it.
    const OVFREC fresh = new_entry(list, walk.last, description, amount_text);
    overflow.write(added, fresh);
    total += fresh.first_amount();
    if (walk.last > 0) {
      OVFREC last = walk.last_record;
      last.set_next(added);
      overflow.write(walk.last, last);
    } else {
      table_entry.LEFIRST = added;
      first_entry = true;
    }
    result.changed = true;
  }
  overflow.close();
  // A damaged chain (reported by the walk) is totalled as it stands now, a new entry linked
  // after its last good record.
  table_entry.LETOTAL = broken ? sum_list(list, 1, false) : total;
  if (first_entry) POPINP1();
  result.sound = !broken;
  return result;
}

void LOADLIST(std::int16_t list, std::string_view description, Amount amount,
              std::int16_t drop_zero) {
  forget_repeated_list_entries();
  load_list_entry(list, description, amount, drop_zero);
}

}  // namespace ts
