// The smaller forms of the second Form 1041 page loader: Form 2848 (power of attorney), Form 2758
// (extension of time to file), Form 3800 (general business credit), Schedule A of Form 1041, and
// Forms 2210 and 2210-F (underpayment of estimated tax). The Form 2758 page routine serves the
// Form 990 family's Form 2758 too.
#pragma once

#include <cstdint>
#include <string_view>

namespace ts {

// Form 2848 page 1: the telephone numbers and the representatives' marks while TVA(241) is "Y"
// (fields 11 to 34 emptied otherwise), the mark of field 44.
void form2848_page1();
// Form 2848 page 2: the act marks and the representatives' letters "a" to "h"; fields 11 to 16
// emptied unless TVA(241) is "Y".
void form2848_page2();

// How Form 2758 prints an extended date it works out, the 15th of month m of year y: field 6
// "MM/15" and field 7 the last two digits of the number m x 10000 + 1500 + y - 1900; or field 6
// the digits of m, 15 and y - 1900 one after the other and field 7 the last two characters of
// that text.
enum class ExtendedDate { month_and_day, date_digits };

// Where a loader's return keeps the entries of Form 2758 page 1, and the fields they fill.
struct Form2758Entries {
  struct Mark {
    std::int16_t answer, field;
  };
  // A field marked always (0: none).
  std::int16_t marked;
  // The kind of return: the answer (TVA; 0: none) whose "1" to "4" mark the four fields.
  std::int16_t kind_answer;
  std::int16_t kind_fields[4];
  // The tax year: the form's own year text (not the return's tax year) in its field for a
  // calendar year, else the dates of the year's beginning and end in two fields.
  std::string_view calendar_year;
  std::int16_t calendar_field;
  std::int16_t fiscal_fields[2];
  // Three answers that mark their fields when "Y", and one that marks its first field when "Y",
  // else its second.
  Mark yes_marks[3];
  std::int16_t choice_answer;
  std::int16_t choice_fields[2];
  // Fields first to last emptied unless the answer is "Y".
  std::int16_t keep_answer;
  std::int16_t cleared[2];
  // The extended date: the date entered (TVC), else the 15th of the month so many months after
  // the month the tax year ends, printed as given.
  std::int16_t entered_date;
  std::int16_t months_after;
  ExtendedDate printed;
  // The address of three fields: when the answer is "N" the return's lines (TVH), otherwise
  // header strings (answer 0: none).
  struct Address {
    std::int16_t answer;
    std::int16_t lines[3];
    std::int16_t header_strings[3];
    std::int16_t fields[3];
  } address;
};

// Form 2758, page 1, in this order: the marked field; the kind of return; the tax year (a
// calendar year when the month of C1 is 1 and that of C2 is 12, by the numeric day serial;
// otherwise C1 and C2 as "MM/DD/" and their last three characters); the answer marks; the
// cleared fields; the extended date in fields 6 and 7 (an entered date not blank as "MM/DD" and
// its last three characters); the address.
void form2758_page(const Form2758Entries& entries);

// Form 2758 of the Form 1041 return: field 18 marked, "94" in field 30 or the dates in fields 31
// and 32, marks 33 to 35 from A4, A5 and A205, 36 or 37 from A206, fields 46 to 49 emptied
// unless A132 is "Y", C19 or the seventh month after the year's end, then the itemised lists of
// screen "F2758".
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
