// The form recalculation flags of the dispatcher: FORMSTAT(i, j, 1) for form group i = 1..8 and
// form j = 1..20 (-1 = recalculate), item 2 the index 0..12 of the form's FORMSTAT2 entry, item
// 3 the number n of dependent forms and items 4..3 + n their codes i * 100 + j. FORMSTAT(8, 1, 1)
// stands for the whole return. Items 2 and on are filled outside the system: a code that names
// no form, or an item 2 outside 0..12, is skipped.
#pragma once

#include "common/state_block.h"

namespace ts {

// Flags every form when the whole return is flagged; otherwise flags, pass after pass until
// nothing changes, every form that a flagged form lists as dependent, and the FORMSTAT2 entry
// of every flagged form.
void propagate_form_flags(StateBlock& s);

// Clears every form's flag and FORMSTAT2(0..12).
void clear_form_flags(StateBlock& s);

}  // namespace ts
