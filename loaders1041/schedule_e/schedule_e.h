// Schedule E of the second Form 1041 page loader: page 1, the rental and royalty properties of
// slot 4 three to a sheet, and page 2, the Schedules K-1 received of slot 7.
#pragma once

namespace ts {

// Schedule E page 1 ("SCHEB"), sheet COPYNO \ 3 + 1: the sheet's properties in columns A to C
// with their cells 256 to 260 and 750 to 757, the personal-use test, the itemised lists and the
// other expenses schedule (FIDSUP2 15); the amount from attached K-1s (cell 776) in the next free
// column of the last sheet; the totals column while everything fits on one sheet. Without a
// property file and without a K-1 amount nothing is filled. COPYNO and FILESLOT are put back.
void schedule_e_page1();

// Blanks the totals column of Schedule E page 1: fields 18, 22, 47, 90, 94, 104, 105 and 106.
void SCHEBCLR();

// Schedule E page 2 ("SCHEC"): Part II's five lines and Part III's two from slot 7, a part with
// more records going wholly to the continuation tables (FIDSUP2 20 to 23, STMTREF in its first
// line), then the itemised lists of every K-1 and of screen "SCHEMISC".
void schedule_e_page2();

}  // namespace ts
