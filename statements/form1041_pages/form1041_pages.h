// The pages of the first Form 1041 page loader's forms: each fills its derived print values
// (FLDVAL), marks a page that is left out of the printed return (PAGEMARK = -1), and writes the
// page's supporting statements in order. On the pages of Form 1041 itself the entity type is
// TVA(1) and the statements are the line statements (FIDSUP1), the itemised lists of the input
// screens (SUPPLIST) and the Schedule G line 1b list (LISTSTMT).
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

// Schedule K-1 page 1 of beneficiary COPYNO (slot 1): channel 5 reset to page 1 and line count
// 0, cells 2200 to 2235 cleared; the heading fields, the share lines into fields 17 to 60 (STMTREF
// before a filled line 13d to 13h), then the beneficiary's package: the "F12" items of lines 1 and
// 2, the transmittal letter when SETUP(73) begins with neither a blank nor "N", the supplemental
// statements of lists 2 to 9 (the "F12" items of lines 8 to 12 between lists 6 and 7), LOADFLAG,
// and the "FK1" items. Nothing is filled or written without a slot-1 file, or for a return with a
// loss (cell 21 below 0, cell 7 not below 0) outside its final year.
void k1_page1();

// Schedule K-1 page 2 of beneficiary COPYNO (slot 1): the beneficiary's percentage TVD(817) of the
// year rows of every Schedule J record (slot 6), at most 24 rows, the beneficiary's entered texts
// in place of computed columns, and the column totals in fields 101 to 103. Left out without a
// slot-1 or slot-6 file, or without a percentage unless TVA(148) is "Y".
void k1_page2();

// The estimated-tax vouchers ("41ES", "1041ES"): for a fiscal year the ending month and year
// (field 44 of page 1; fields 4, 11 and 18 of page 2); page 1 then writes the lists of screens
// "FES1" and "FES2".
void estimated_tax_page1();
void estimated_tax_page2();

// Schedule J, the sheet of record COPYNO of slot 6: its five year rows' labels, texts and amount
// cells; page 1 then writes the list of screen "FSCHJ" for this sheet (selector 6).
void schedule_j_page1();
void schedule_j_page2();

// Form 1041-T: ten beneficiaries of slot 1 per sheet with their shares of the estimated tax
// payments (cell 141); sheet 1 also totals the beneficiaries after the tenth (field 62) and all
// of them (field 63), and gives a rounding difference to its last row when it lists every
// beneficiary and their percentages add to exactly 100. Then the tax-year heading.
void form1041t_page1();

// The cover pages: field 5 the preparer's firm (SETUP(62), else SETUP(61)), or fields 5 to 8
// empty when SETUP(115) is "Y"; "CVR" also centres its lines in their FLDWIDTH.
void business_cover_page();
void cover_page();

// How "CVR" halves the free width of a line: to the nearest count with halves to the even one
// (Form 1041), or its whole part (the Form 990 family).
enum class CoverCentring { nearest_even, whole_part };
void centred_cover_page(CoverCentring centring);

}  // namespace ts
