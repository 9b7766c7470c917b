#include "calc/list_maintenance/list_maintenance.h"

#include <string>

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

void LOADLIST(std::int16_t list, std::string_view description, Amount amount,
              std::int16_t drop_zero) {
  if (list < 1 || list > kDescriptionLists) return;
  const bool zero_drop = amount.is_zero() && drop_zero != 0;
  // The text is made first, so that an amount too large for its field changes nothing.
  const std::string amount_text = zero_drop ? std::string() : amount_field_text(amount);
  // A stored description holds at most its field's width, so only that much of the argument can
  // ever match it.
  const std::string wanted = UCASE(description.substr(0, kDescriptionWidth));

  LISTENTRY& table_entry = state().LISTTAB(list);
  OverflowFile overflow(state().CLIENTBASE + ".OVF");
  const ChainWalk walk =
      overflow.walk(list, table_entry.LEFIRST, [&](std::int32_t r, OVFREC& entry) {
        if (UCASE(RTRIM(entry.description())) == wanted) {
          if (zero_drop) entry.set_description("");
          entry.set_first_amount_text(amount_text);
          overflow.write(r, entry);
          return false;
        }
        if (entry.empty_slot() && !zero_drop) {
          entry.set_description(description);
          entry.set_first_amount_text(amount_text);
          overflow.write(r, entry);
          return false;
        }
        return true;
      });
  const bool broken = walk.end == ChainEnd::broken;

  bool first_entry = false;
  if (!zero_drop && walk.end != ChainEnd::stopped) {
    const std::int32_t added = ovf_append_number(overflow.length());
    // The new record exists before anything points to it.
    overflow.write(added, new_entry(list, walk.last, description, amount_text));
    if (walk.last > 0) {
      OVFREC last = walk.last_record;
      last.set_next(added);
      overflow.write(walk.last, last);
    } else {
      table_entry.LEFIRST = added;
      first_entry = true;
    }
  }
  overflow.close();
  table_entry.LETOTAL = sum_list(list, 1, !broken);
  if (first_entry) POPINP1();
}

}  // namespace ts
