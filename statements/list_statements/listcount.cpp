/*
 * Counts the records on a list's chain that are not blank in field(21, 120); an entry whose first
 * record number is 0 or below gives 0 without opening the file.
 */
#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

std::int16_t LISTCOUNT(std::int16_t n) {
  const std::int32_t first = state().LISTTAB(n).LEFIRST;
  if (first <= 0) return 0;
  std::int16_t count = 0;
  OverflowFile file(list_file_name());
  file.walk(n, first, [&](std::int32_t, OVFREC& r) {
    if (!BLANKTEST(r.field(21, 120))) count = to_int16(count + 1);
    return true;
  });
  return count;
}

}  // namespace ts
