// The notes transfer and the clean-up of numeric texts of last year's return.
#pragma once

#include <string>

namespace ts {

// NUMCLEAN: text reduced, in place, to a leading "-" (when it begins with one) followed by its
// digits and points in order; every other character, a "-" inside included, is dropped.
void NUMCLEAN(std::string& text);

}  // namespace ts
