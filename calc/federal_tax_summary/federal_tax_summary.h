// The Federal Tax Summary: this year's and last year's figures of the return, side by side on one
// scrolling screen.
#pragma once

namespace ts {

// SSUMM: the Federal Tax Summary screen. The template "s00summ.scr" with the values of the field
// map "s00summ.dat" (AMOUNTS and TVD of this year, the lines of the prior-year profile
// CLIENTBASE + ".PRO" for last year) written in, shown 19 lines at a time on rows 5 to 23. Keys,
// polled without waiting (only the last character of a key's code counts): Up, Down, PgUp, PgDn,
// F2 (the pop-up on VIEWLINES), Alt-P (prints to "LPT" + the 4th character of SETUP(4) +
// ":BIN"), Alt-C (a recalculation of the whole return: starts SVORN) and Esc (returns). A
// run-time error shows the error window as program SSUMM: Enter retries, any other key closes the
// printer and goes back to the keys. A short profile reads as 0 for its missing lines; map
// records that point outside the template, the profile or their table are skipped, and a
// template of fewer than 19 lines is padded with blank ones.
void SSUMM();

}  // namespace ts
