// Steps of the post-calculation dispatcher SVORN that concern the return as it arrives and as
// it comes back from the calculation chain.
#pragma once

#include "common/state_block.h"

namespace ts {

// Keeps the caller's typed-variable slot in SVORNWORD2 when FILESLOT > 0, OPTTAB1(10) is not 0
// and the slot's data file exists.
void remember_typed_slot(StateBlock& s);

// The stamp test of a calculation request. For a return not yet calculated since it was opened
// (RETFLAGS(1) = 0): a stamp file with CLCFLAG 0 (or one that is empty or cut short) flags the
// whole return, FORMSTAT(8, 1, 1); a stamp that differs from SETUP(80) flags form (1, 19) and
// clears CLCFLAG; a missing file flags the whole return and leaves CLCFLAG as it came. Otherwise
// the stamp file is deleted.
void stamp_test(StateBlock& s);

// Back from the chain: makes the slot kept in SVORNWORD2 current again and reads its current
// record back into the typed arrays, which the chain may have used for other records.
void restore_typed_slot(StateBlock& s);

}  // namespace ts
