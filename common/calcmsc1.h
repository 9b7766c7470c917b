// Small helpers of the calculation modules: floored differences, minimum and maximum, the value
// of an entered text or a default, sums over typed values, the split of an amount between two
// persons, and the month, day and year numbers of an MMDDYY text.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// a - b, or 0 when that is negative.
Amount POSDIFF(Amount a, Amount b);
// The smaller of a and b (b when equal), or 0 when that is negative.
Amount POSMIN(Amount a, Amount b);
// a when a > b, else b.
Amount MAXOF(Amount a, Amount b);

// The default when the text is empty or begins with a blank or NUL; else the whole-number value
// of the text (leading blanks and one sign, blanks between digits skipped; "1,250" reads as 1).
Amount VALORDEF(std::string_view text, Amount fallback);

// Whole-number values of characters 1-2, 3-4 and 5-6 of an MMDDYY text (no century added).
std::int16_t MMDDYYMON(std::string_view date);
std::int16_t MMDDYYDAY(std::string_view date);
std::int16_t MMDDYYYR(std::string_view date);

}  // namespace ts
