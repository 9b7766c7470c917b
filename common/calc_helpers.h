// The helpers of the calculation modules (CALCMSC1): floored differences, minimum and maximum,
// the value of an entered text or a default, sums over typed values, the split of an amount
// between two persons, and the month, day and year numbers of an MMDDYY text.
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
// of the text (leading blanks and one sign, blanks between digits skipped; "1,250" reads as 1; a
// number beyond 32 bits reads as 0).
Amount VALORDEF(std::string_view text, Amount fallback);

// total := the sum of the whole-number values of the typed values of one type letter from first
// to last by step. A step of 0 becomes 1 in the caller's variable. A type letter other than A to
// H reads as 0 throughout, and so does a value beyond 32 bits.
void SUMVARS(Amount& total, std::string_view type, std::int16_t first, std::int16_t last,
             std::int16_t& step);

// Splits an amount between the two persons of a joint return by the owner's character code:
// blank or "T" all to part 1, "S" all to part 2, any other code half each with an odd unit to part
// 1. A return without two persons (PERSONS other than 2) puts everything in part 1.
void SPLITOWNER(std::int16_t owner, Amount amount, Amount& part1, Amount& part2);

// Whole-number values of characters 1-2, 3-4 and 5-6 of an MMDDYY text (no century added).
std::int16_t MMDDYYMON(std::string_view date);
std::int16_t MMDDYYDAY(std::string_view date);
std::int16_t MMDDYYYR(std::string_view date);

}  // namespace ts
