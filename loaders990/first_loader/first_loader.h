// The operations every page of the Form 990-family page loaders shares: the tax-period fields,
// the answer marks, the centring of check boxes, the numbered lists that go to a field or to a
// statement, the zero display of a field's layout and the end-of-form flush of the statement
// channel. Field n means FLDVAL(n) of the page in hand; an answer is a one-character typed value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "loaders990/second_loader/second_loader.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

// A field number as the answer marks and BOXCENTER take it.
constexpr std::int16_t field_no(int field) {
  return static_cast<std::int16_t>(field);
}

// The accounting method TVA(3): "C" marks field `cash`, "A" field `accrual`, "O" field `other`
// and copies TVD(4) into field `other_text`.
void accounting_method_marks(int cash, int accrual, int other, int other_text);

// A numbered list of a page: its answer TVA(answer), its titles, and the field LISTFIELD fills,
// or 0 for a list that only goes to a statement (LISTONLY, kind "R").
struct PageList {
  std::int16_t list;
  std::int16_t answer;
  std::int16_t field;
  std::string_view title1;
  std::string_view title2;
};

// A page's lists in the order given: the list table reloaded (POPINP3), the channel opened, each
// list through LISTFIELD or LISTONLY, the channel closed.
void write_page_lists(std::span<const PageList> lists);

enum class TaxPeriodKind {
  full,           // page 1 of Forms 990, 990-PF, 990-T and 990EZ: fields 1, 2 and 3
  voucher_page1,  // field 44
  voucher_page2,  // fields 4, 11 and 18
};

// The year of a tax-period field: the four-digit year less 1900, so 1995 gives "95" and a year
// from 2000 on three digits ("100"). The pages of the forms served here have room for two.
std::string tax_period_year(std::int16_t year);

// The tax-period fields from the beginning and ending dates TVC(1) and TVC(2) (MMDDYY). Numbers
// are written without leading blanks or zeros ("7/1", "6/30", "95"). A calendar tax year
// ("0101" + TAXYEAR to "1231" + TAXYEAR, blanks trimmed) writes nothing.
//   full: field 1 := begin month/day, field 2 := end month/day, field 3 := end year;
//   voucher_page1: field 44 := end month/end year; voucher_page2: fields 4, 11 and 18 as well.
void TAXPERIOD(TaxPeriodKind kind);

// Answer marks. `mark` goes into field a ("X", or " X" where a page asks for it); the mark of
// field b is always "X". An answer that no rule names writes nothing.
//   MARKY: "Y" marks a.
//   MARKYN: "Y" marks a, "N" marks b.
//   MARKYND: as MARKYN, and "D" writes "N/A" into a.
//   MARKYNO: as MARKYN, and any other answer, blank included, writes "N/A" into a.
void MARKY(std::string_view answer, std::int16_t a, std::string_view mark = "X");
void MARKYN(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark = "X");
void MARKYND(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark = "X");
void MARKYNO(std::string_view answer, std::int16_t a, std::int16_t b, std::string_view mark = "X");

// Centres the field's value in three characters by padding it on the left with characters of
// code 255: (3 - length) / 2 of them, halves rounded to even (two for an empty value, one for a
// single character, none for two or three). A value longer than three characters is left alone.
void BOXCENTER(std::int16_t field);

// Numbered list `list` whose answer is "Y": with more than one filled item the field gets
// STMTREF (all 11 characters) and the list is written as a statement with the two titles and
// the column kind "R"; with one the field gets the description of the list's first item. Needs
// the list table loaded (POPINP3) and the statement channel open.
void LISTFIELD(std::int16_t list, std::string_view answer, std::int16_t field,
               std::string_view title1, std::string_view title2);

// Numbered list `list` whose answer is "Y" and that has a filled item, written as a statement
// with the two titles and the column kind ("R", or "G&A" where a page asks for it); no field is
// written. Needs the list table loaded and the channel open, as LISTFIELD does.
void LISTONLY(std::int16_t list, std::string_view answer, std::string_view title1,
              std::string_view title2, std::string_view kind = "R");

// FLDDEF(field) loses its first character: the field then shows a zero amount.
void ZEROSHOW(std::int16_t field);

// The end of a form's statements: opens the channel, starts a new statement page when the
// current one holds lines, sets the line count to 0 and closes the channel, so that the next
// form's statements begin on a page of their own.
void STMTFLUSH();

// The pages of the first Form 990-family page loader that fill their print values: each routine
// is the arm of one page of one form code (see programs/loaders990/n00murk1.cpp).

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
