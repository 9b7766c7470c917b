#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// "MM/DD/YY " of a date typed value MMDDYY: its first two characters, its next two and its last
// three (the year and the pad blank).
std::string slashed(std::string_view date) {
  return concat({LEFT(date, 2), "/", MID(date, 3, 2), "/", RIGHT(date, 3)});
}

}  // namespace

void form2758_page1() {
  StateBlock& s = state();

  // The kind of return.
  constexpr int kKindFields[] = {16, 24, 9, 13};
  const std::string_view kind = s.TVA(248);
  for (char c = '1'; c <= '4'; ++c)
    if (begins_with(kind, c)) mark_field(kKindFields[c - '1']);

  // The tax year: the dates of a fiscal year, else the form's calendar year.
  const DateParts begins = numeric_date(s.TVC(1));
  const DateParts ends = numeric_date(s.TVC(2));
  if (begins.month > 1 || ends.month < 12) {
    s.FLDVAL(30) = slashed(s.TVC(1));
    s.FLDVAL(31) = slashed(s.TVC(2));
  } else {
    s.FLDVAL(29) = std::string(kForm2758CalendarYear);
  }

  mark_if_yes(s.TVA(4), 32);
  mark_if_yes(s.TVA(5), 33);
  mark_if_yes(s.TVA(249), 34);
  mark_field(begins_with(s.TVA(250), 'Y') ? 35 : 36);

  if (!begins_with(s.TVA(132), 'Y'))
    for (int field = 45; field <= 48; ++field) s.FLDVAL(field).clear();

  // The extended date: the 15th of the eighth month after the year-end month, or as entered.
  std::int32_t month = ends.month + 8;
  std::int32_t year = ends.year;
  if (month > 12) {
    month -= 12;
    year += 1;
  }
  const std::string_view entered = s.TVC(177);
  if (begins_with(entered, ' ')) {
    // The digits of month, day and year one after the other; a year from 2000 on keeps its three
    // digits of year - 1900, as the other date fields of the system do.
    const std::string date =
        concat({plain_number(Amount(month)), "15", plain_number(Amount(year - 1900))});
    s.FLDVAL(6) = date;
    s.FLDVAL(7) = RIGHT(date, 2);
  } else {
    s.FLDVAL(6) = concat({LEFT(entered, 2), "/", MID(entered, 3, 2)});
    s.FLDVAL(7) = RIGHT(entered, 3);
  }

  // The address: the one entered for the extension, or the form header's.
  if (begins_with(s.TVA(251), 'N')) {
    s.FLDVAL(45) = s.TVH(157).str();
    s.FLDVAL(46) = s.TVH(158).str();
    s.FLDVAL(48) = s.TVH(159).str();
  } else {
    s.FLDVAL(45) = s.HEADSTR(10);
    s.FLDVAL(46) = s.HEADSTR(12);
    s.FLDVAL(48) = s.HEADSTR(14);
  }

  if (s.AMOUNTS(737) == Amount(1)) ZEROSHOW(42);
}

}  // namespace ts
