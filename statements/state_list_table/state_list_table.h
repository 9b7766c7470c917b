// The list table of the state part of a return, and the box of the data-entry keys (POPST3).
#pragma once

namespace ts {

// STLISTIDX: LISTTAB loaded from CLIENTBASE + ".L" + STATECODE and checked against the state
// overflow file CLIENTBASE + ".V" + STATECODE, exactly as POPINP3 loads the federal files.
void STLISTIDX();

// The "Entry Help" box of the data-entry keys: 19 lines of 47 columns from row 4, column 17, in
// REVATTR, until Esc is pressed (other keys are ignored); the screen is restored afterwards.
void ENTRYHELP();

}  // namespace ts
