/*
 * Drops the first character of a field's layout; a second call drops another.
 */
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"

namespace ts {

void ZEROSHOW(std::int16_t field) {
  std::string& layout = state().FLDDEF(field);
  if (!layout.empty()) layout.erase(0, 1);
}

}  // namespace ts
