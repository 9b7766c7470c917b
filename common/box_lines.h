// The four caller lines of the message box and the error window: lines[0] is the routines'
// element 1, ..., lines[3] element 4.
#pragma once

#include <array>
#include <string>

namespace ts {

using BoxLines = std::array<std::string, 4>;

}  // namespace ts
