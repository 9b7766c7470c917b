// The smaller forms of the second Form 1041 page loader: Form 2848 (power of attorney), Form 2758
// (extension of time to file), Form 3800 (general business credit), Schedule A of Form 1041, and
// Forms 2210 and 2210-F (underpayment of estimated tax).
#pragma once

namespace ts {

// Form 2848 page 1: the telephone numbers and the representatives' marks while TVA(241) is "Y"
// (fields 11 to 34 emptied otherwise), the mark of field 44.
void form2848_page1();
// Form 2848 page 2: the act marks and the representatives' letters "a" to "h"; fields 11 to 16
// emptied unless TVA(241) is "Y".
void form2848_page2();

// Form 2758: the tax year (field 30 for a calendar year, fields 31 and 32 otherwise), the marks,
// the extension date (fields 6 and 7) and the itemised lists of screen "F2758".
void fiduciary_form2758_page1();

// Form 3800: the itemised lists of screen "F3800".
void form3800_page1();

// Schedule A of Form 1041: the identification number and the statement reference.
void schedule_a_page1();

// Form 2210-F: for a farmer the waiver box, the fields of a tax below 500 or of no penalty
// emptied (and no lists), the due date, the waiver reason (FIDSUP2 24), the lists of "F2210".
void form2210f_page1();

// Form 2210 pages 1 to 3: the part that applies, its fields emptied, the waiver box and reason,
// the waiver entry in brackets, pages 2 and 3 left out (PAGEMARK -1) when not needed.
void form2210_page1();
void form2210_page2();
void form2210_page3();

// The waiver reason schedule FIDSUP2(24) when TVA(198) is "Y", the waiver entry TVC(18) is filled
// and one of its two lines TVH(158), TVH(159) is filled.
void waiver_statement();

}  // namespace ts
