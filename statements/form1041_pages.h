// The pages of Form 1041 in the first Form 1041 page loader: each fills its derived print values
// (FLDVAL), marks a page that the entity type leaves out (PAGEMARK = -1), and writes the page's
// supporting statements in order: the line statements (FIDSUP1), the itemised lists of the input
// screens (SUPPLIST) and the Schedule G line 1b list (LISTSTMT). The entity type is TVA(1).
#pragma once

namespace ts {

// Page 1: the tax-year heading, statements 10, 1, 2, 3 (and field 37), the lists of screens "F2"
// and "F3", statements 4 to 9, the check boxes, and fields 30 to 73 cleared for a grantor trust
// ("G") or a bankruptcy estate ("B", "E"; field 55 then TVD(1075) as a number with its sign blank).
void form1041_page1();

// Page 2: the paired and single check boxes, the lists of screens "F4" to "F7" with the Schedule G
// line 1b list between them, left out for "G", "B" and "E", fields 3 to 26 cleared for "P".
void form1041_page2();

// Pages 3 and 4: left out for "G", "B" and "E"; the lists of screens "F8" and "F9", and "F10".
void form1041_page3();
void form1041_page4();

}  // namespace ts
