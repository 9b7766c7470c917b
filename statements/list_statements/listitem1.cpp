/*
 * Walks list n to its i-th record, counting from 1 with blank records included, and returns the
 * trimmed text that k selects. An unset list, a chain shorter than i or a k outside 1 to 3 gives
 * an empty string.
 */
#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

std::string LISTITEM1(std::int16_t n, std::int16_t i, std::int16_t k) {
  const std::int32_t first = state().LISTTAB(n).LEFIRST;
  if (first <= 0) return {};
  std::string result;
  std::int32_t seen = 0;
  OverflowFile file(list_file_name());
  file.walk(n, first, [&](std::int32_t, OVFREC& r) {
    if (++seen < i) return true;
    if (seen == i) {
      if (k == 1) result = TRIM(r.description());
      if (k == 2) result = TRIM(r.first_amount_text());
      if (k == 3) result = TRIM(r.second_amount_text());
    }
    return false;
  });
  return result;
}

}  // namespace ts
