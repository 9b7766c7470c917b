// The typed arrays TVA to TVH of the shared state block chosen by their kind number 1 to 8.
#pragma once

#include <cstdint>

#include "common/state_block.h"
#include "platform/rt_error.h"

namespace ts {

// Calls `visit` with the typed array of `kind` of a block (const or not); error 5 for a kind
// outside 1 to 8.
template <class Block, class Visit>
decltype(auto) visit_typed_array(Block& s, std::int64_t kind, Visit&& visit) {
  switch (kind) {
    case 1:
      return visit(s.TVA);
    case 2:
      return visit(s.TVB);
    case 3:
      return visit(s.TVC);
    case 4:
      return visit(s.TVD);
    case 5:
      return visit(s.TVE);
    case 6:
      return visit(s.TVF);
    case 7:
      return visit(s.TVG);
    case 8:
      return visit(s.TVH);
    default:
      raise_error(5, "no typed array of that kind");
  }
}

}  // namespace ts
