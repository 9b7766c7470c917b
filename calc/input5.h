// The writer of a return's three client files, from the shared state block:
//   RETDATA   CLIENTBASE itself: 20 header lines of 37 characters, the form-list and screen
//             flags, the counts and values of the typed arrays, then the amount cells
//   CLCSTAMP  CLIENTBASE + ".CLC": CLCFLAG and the installation's stamp SETUP(80), one line
//   SPSDATA   CLIENTBASE + ".SPS": the second amount set AMOUNTS2, one number a line
// Lines end in CR LF; numbers are in the run time's PRINT # form.
#pragma once

#include <cstdint>

namespace ts {

// Writes RETDATA; unless CALCSTATE is -1 also the amount cells, .SPS and .CLC, and then marks
// the return saved (CALCSTATE 0, DATACHG 0); deletes the diagnostics report. Every file goes to
// a temporary name first and is renamed into place once all are written, the stamp last, so a
// failing save raises its run-time error with the previous files whole and the state unchanged.
void SAVEDATA();

// Writes CLCSTAMP from CLCFLAG and SETUP(80), through a temporary file.
void SAVECLC();

// The index of the last element of typed array `kind` (1 to 8 for A to H) whose first character
// is not a blank, scanning down from the upper bound; 1 when all are blank. Error 5 for another
// kind.
std::int16_t LASTUSED(std::int16_t kind);

}  // namespace ts
