#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"
#include "common/typed_vars.h"

namespace ts {

namespace {

// The multi-copy form whose copies are counted, per return type.
struct CopyCount {
  char type;
  std::int16_t slot;  // its typed-variable file slot
  int flag;           // TVA: a copy counts when this begins with "3"
  int cell;           // the count
};

constexpr CopyCount kCounts[] = {
    {'C', 3, 58, 795},
    {'S', 5, 81, 618},
    {'P', 5, 108, 642},
};

}  // namespace

void CALCTDF() {
  const CopyCount* found = row_for_return_type(kCounts);
  if (found == nullptr) return;
  const CopyCount& row = *found;
  amt(row.cell) = Amount();
  if (!slot_file_exists(row.slot)) return;
  SlotRecords copies(row.slot);
  const std::int32_t n = copies.count();
  for (std::int32_t k = 1; k <= n; ++k) {
    copies.read(k);
    if (field('A', row.flag).starts_with('3')) amt(row.cell) += Amount(1);
  }
  copies.close();
}

}  // namespace ts
