// The input fields of the depreciation input record in DEPRVALS.
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/strings.h"

namespace ts {

std::string deprval(int k) {
  return RTRIM(state().DEPRVALS(k).str());
}

}  // namespace ts
