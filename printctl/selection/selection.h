// The form selection of the print front-ends: the selection screen with its instance pop-up, the
// preselection asked by the calling program, and the print list built from the marks.
#pragma once

#include <string>

#include "printctl/form_list/form_list.h"

namespace ts {

// --- form selection and print list --------------------------------------------------------------
// The selection screen's list (row 8, column 9, 12 lines of 63 characters) and its key loop, with
// the instance pop-up of multi-instance entries (Space, Enter, Alt-S), the type-ahead search and
// the hint on row 24. Marks go into SLLINE, instance choices into INSTBITS. Returns true when the
// user left with Esc (the leave flag); F10 ends the selection without it.
bool select_forms(PrintBuild build, SelectionList& selection);

// PRESELECT: marks the first entry whose code contains PRTCALLER (and further ones while the
// codes hold "#"), with the build's companion forms, and chooses instance PRTWORD1 of it (only an
// instance 1 to SLCOUNT); with NEXTACT 666 also every entry of the companion code ("SUPPLE", or
// "LET" after a Form 1041 "K1").
void PRESELECT(PrintBuild build, SelectionList& selection);

// MAKEQUEUE: the print list SELLIST and PCLISTCOUNT, PCSELCOUNT (and PCLISTPOS) of PRTCTL(1) from
// the marked entries, or from every entry when PCFEDCODE is "A" or STATEWORD is not 0. A marked
// multi-instance entry without a chosen instance prints every instance; one with SLCOUNT 0 loses
// its mark. When nothing is marked SELLIST is left as it was.
void MAKEQUEUE(SelectionList& selection);

}  // namespace ts
