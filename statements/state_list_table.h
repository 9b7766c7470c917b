// The list table of the state part of a return (POPST3).
#pragma once

namespace ts {

// STLISTIDX: LISTTAB loaded from CLIENTBASE + ".L" + STATECODE and checked against the state
// overflow file CLIENTBASE + ".V" + STATECODE, exactly as POPINP3 loads the federal files.
void STLISTIDX();

}  // namespace ts
