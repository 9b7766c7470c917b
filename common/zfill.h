// A number as a zero-filled text of a given width (MMDDYY dates are built from such fields).
#pragma once

#include <cstdint>
#include <string>

#include "platform/amount.h"

namespace ts {

// The value's decimal text filled with "0" on the left to width characters; a longer text keeps
// its last width characters (100 in width 2 gives "00"); a negative value that fits comes back
// unfilled.
std::string ZFILL(Amount value, std::int16_t width);

}  // namespace ts
