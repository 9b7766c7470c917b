#include <string>

#include "common/state_block.h"
#include "loaders990/page_operations.h"

namespace ts {

void put_field(int field, std::string_view text) {
  state().FLDVAL(field) = std::string(text);
}

void clear_fields(int first, int last) {
  for (int field = first; field <= last; ++field) state().FLDVAL(field).clear();
}

}  // namespace ts
