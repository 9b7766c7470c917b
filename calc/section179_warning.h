// The dispatcher's warning that the Section 179 election exceeds its limitation, shown after a
// calculation of a Form 1120S return.
#pragma once

#include "common/state_block.h"

namespace ts {

// True when the elected cost less the depreciation-record total plus the prior-year carryover,
// AMOUNTS(666) - AMOUNTS(680) + AMOUNTS(668), exceeds the limit AMOUNTS(679), and the
// depreciation input file DEPRFILE holds at least one record of DEPRRECLEN bytes.
bool section179_exceeded(const StateBlock& s);

// When the election exceeds the limit: beeps and shows the 49 x 11 box at row 8, column 15 in
// REVATTR, waits for a key and puts the screen back.
void warn_section179(const StateBlock& s);

}  // namespace ts
