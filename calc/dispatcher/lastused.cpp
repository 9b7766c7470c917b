/*
 * Finds the highest index whose text starts with a non-blank, scanning down from the upper bound:
 * "A", "", "C", " D" gives 3.
 */
#include "calc/dispatcher/dispatcher.h"
#include "common/state_block.h"
#include "platform/integers.h"

namespace ts {

std::int16_t LASTUSED(std::int16_t kind, std::int16_t all_blank) {
  return visit_typed_array(state(), kind, [all_blank](const auto& values) {
    for (std::int64_t i = values.ubound(); i >= 1; --i) {
      const std::string_view value = values(i);
      if (!value.empty() && value.front() != ' ') return to_int16(i);
    }
    return all_blank;
  });
}

}  // namespace ts
