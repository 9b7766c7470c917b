// The pages of the first Form 990-family page loader that fill their print values: each routine
// is the arm of one page of one form code (see programs/loaders990/n00murk1.cpp).
#pragma once

namespace ts {

// Form 990 pages 1 to 6. Page 1: the tax period, the organisation's answers and the accounting
// method, the itemised lists of screen N02, list 1 (field 43) and schedules 1 to 3. Page 2: the
// answer of line 22 with its amounts, the zero display of fields 11 to 14, schedules 4 to 7, the
// lists of screens N03 and N04 and list 2. Page 3: the marks of fields 61 and 68, the lists of
// screens N06 and N07 and the balance-sheet lists 3 to 11. Page 4: the officers' hours, the lists
// of screens N071 and N072, the reconciliation lists 71 to 74 and schedule 8. Page 5: the answers
// of the other-information part, centred in their boxes, and the ZIP code of field 55 (no
// statements). Page 6: fields 150 to 169 emptied unless TVA(49) is "Y", and the end of the form's
// statements.
void form990_page1();
void form990_page2();
void form990_page3();
void form990_page4();
void form990_page5();
void form990_page6();

// Form 990-PF pages 1 to 9 and 12. Page 1: the tax period, answers and accounting method, the
// itemised lists of screens NPF2 and NPF3, list 13 and schedules 13 to 19. Page 2: the marks of
// fields 83 and 90, the lists of screens NPF4 to NPF6, schedules 20 and 21, list 14, the
// balance-sheet lists 15 to 21 and the Part III lists 23 and 24. Pages 3 to 5, 7 to 9: answers
// (no statements). Page 6: the officers (schedule 22) and the "--- NONE ---" texts. Page 12: the
// answers of its boxes and the end of the form's statements.
void form990pf_page1();
void form990pf_page2();
void form990pf_page3();
void form990pf_page4();
void form990pf_page5();
void form990pf_page6();
void form990pf_page7();
void form990pf_page8();
void form990pf_page9();
void form990pf_page12();

// Form 990EZ pages 1 and 2. Page 1: the tax period, answers and accounting method, the itemised
// lists of screens NEZ1 and NEZ2, schedules 23 and 24 and the lists 64 to 69. Page 2: list 70,
// the officers (schedule 25) or the zero display of their compensation fields, schedule 26, the
// answers of Parts V and VI centred in their boxes and the ZIP code of field 74.
void form990ez_page1();
void form990ez_page2();

// Schedule A pages 1 to 6. Page 1: the "--- NONE ---" texts; page 2: the answers of Part III and
// the box choice of Part IV; page 3: schedules 9, 30, 10, 11 and 12; pages 4 and 5: the answers of
// Parts V and VI-A with their explanation schedules 31, 29 and 32; page 6: the answers of Part
// VI-B and the end of the form's statements.
void form990a_page1();
void form990a_page2();
void form990a_page3();
void form990a_page4();
void form990a_page5();
void form990a_page6();

// Form 990-T page 1: the tax period, the organisation's kind and the first amounts, the
// itemised-list statements of screens NT2 to NT4 and the numbered lists 25 to 49 and 61 to 63.
void form990t_page1();
// Form 990-T page 2: the answers of the tax and the other-information part, and the accounting
// method in words. Writes no statements.
void form990t_page2();
// Form 990-T page 4: the end of the form's statements.
void form990t_page4();

// "CVR": as the Form 1041 cover page, each line centred on the whole part of half its free width.
void form990_cover_page();

// The estimated-tax vouchers ("41ES", "41ST", "1041EST", "1041ESP"): the tax period, fields 44
// (page 1) and 4, 11 and 18 (page 2).
void voucher_page1();
void voucher_page2();

}  // namespace ts
