/*
 * Loads the record for the current copy, or the last one when COPYNO is out of range.
 */
#include "common/state_block.h"
#include "loaders990/second_loader/second_loader.h"

namespace ts {

void read_copy_record(DepreciationInputRecord& record) {
  const std::int16_t copy = state().COPYNO;
  record.load(copy >= 1 && copy <= record.count() ? copy : record.count());
}

}  // namespace ts
