/*
 * Copies three byte ranges of a list record into fields 1, 11 and 12, leaving the other fields
 * alone.
 */
#include "transfer/schedule_lists/schedule_lists.h"

namespace ts {

void place_property_head(const OldListRecord& property, RecordWriter& out) {
  out.set(1, property.text(21, 3));
  out.set(11, property.text(24, 59));
  out.set(12, property.text(83, 59));
}

}  // namespace ts
