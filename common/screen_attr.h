// The attribute byte of an attribute held in a 16-bit integer of the shared state block or of a
// caller (only its low byte reaches video memory).
#pragma once

#include <cstdint>

namespace ts {

inline std::uint8_t screen_attr(int attribute) {
  return static_cast<std::uint8_t>(attribute & 0xFF);
}

}  // namespace ts
