/*
 * Empties fields first to last, both included; a reversed range does nothing.
 */
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"

namespace ts {

void clear_fields(int first, int last) {
  for (int field = first; field <= last; ++field) state().FLDVAL(field).clear();
}

}  // namespace ts
