// The passive-activity, credit, interest, shelter, at-risk and farm-rental forms of the third
// Form 1041 page loader: Forms 8582-CR ("85CR"), 8801, 8582 and 4952, whose pages write the
// itemised list of their input screen and set a few fields; Form 8271 ("8271"), ten flagged tax
// shelters of slot 7 a copy; Form 6198 ("6198"), the at-risk limitation computed into cells 4286
// to 4296; Form 4835 ("4835"), the farm rental of copy COPYNO with its totals in cells 2450 to
// 2459 and its other expenses on the form or in a schedule.
#pragma once

namespace ts {

// Form 8582-CR page 1: the list of screen "F8582CR"; fields 18 to 26 emptied while cell 4250 is
// 0. Page 2: the mark of field 24 for TVA(301) "Y".
void form8582cr_page1();
void form8582cr_page2();

// Forms 8801, 8582 (page 1) and 4952: the itemised list of screen "F8801", "F8582" or "F4952".
void form8801_page();
void form8582_page();
void form4952_page();

// Form 8271 of copy COPYNO: the flagged entries (COPYNO - 1) x 10 + 1 on of slot 7, ten rows of
// name, registration number and identifying number. Nothing without a slot-7 data file; a
// current slot 7 finds its own record unpacked again afterwards.
void form8271_page();

// Form 6198: its check marks (decided on the cells as they come), cells 4286 to 4300 cleared and
// computed, the cells printed, then the itemised list of screen "F6198".
void form6198_page();

// Form 4835 of farm COPYNO: the boxes, cells 2450 to 2459, the other expenses (on the form, or
// the statement reference with their total and schedule 18 of FIDSUP2 when more than six), the
// section 263A line, the net result with its box, then the lists of screens "F48354" and "F48355".
void form4835_page();

}  // namespace ts
