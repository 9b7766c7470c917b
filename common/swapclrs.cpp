/*
 * Swaps two shared members in place; a second call undoes the first.
 */
#include "common/message_line.h"

#include <utility>

#include "common/state_block.h"

namespace ts {

void SWAPCLRS() {
  auto& block = state();
  std::swap(block.FRAMEATTR, block.REVATTR);
}

}  // namespace ts
