// Form 8800, additional extension of time to file.
#include "common/calc_helpers.h"
#include "common/dates.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

struct MonthDayYear {
  std::int32_t month;
  std::int32_t day;
  std::int32_t year;  // four digits
};

// A date's parts through the day serial of its text read as the number MMDDYY.
MonthDayYear parts_of(std::string_view date) {
  // Going through the day serial turns the text into numbers, so the parts can be used in
  // arithmetic.
  const Amount serial = NUMDATESER(val_amount(date));
  return {CLNG(NUMSERMONTH(serial)), CLNG(NUMSERDAY(serial)), CLNG(NUMSERYEAR(serial))};
}

std::string month_day(std::int32_t month, std::int32_t day) {
  // Numbers print without leading zeros, so month 4 and day 5 give "4/5".
  return concat({decimal_text(month), "/", decimal_text(day)});
}

}  // namespace

std::int32_t form_year(std::int32_t year) {
  // For example, 1999 gives 99 and 2001 gives 101.
  return year - 1900;
}

void form8800_page() {
  StateBlock& s = state();
  // With no second name line the single name moves down to field 2, and field 1 is emptied so that
  // no earlier text stays in it.
  if (begins_with(s.TVH(2), ' ')) {
    s.FLDVAL(1).clear();
    s.FLDVAL(2) = TRIM(s.TVH(1));
  } else {
    s.FLDVAL(1) = TRIM(s.TVH(1));
    s.FLDVAL(2) = TRIM(s.TVH(2));
  }
  s.FLDVAL(5) = CSZ(s.TVE(1), s.TVB(1), s.TVD(1));
  mark_field(8);
  const MonthDayYear begins = parts_of(s.TVC(1));
  const MonthDayYear ends = parts_of(s.TVC(2));

  // The extended due date: as entered, else the 15th of the tenth month after the year's end.
  const std::string_view due = s.TVC(86);
  if (!RTRIM(due).empty()) {
    s.FLDVAL(6) = month_day(MMDDYYMON(due), MMDDYYDAY(due));
    s.FLDVAL(7) = decimal_text(MMDDYYYR(due));
  } else {
    // A year ending in December 2001 gives 12 + 10 = 22, so month 10 of form year 101 + 1 = 102. A
    // January end gives month 11 of the same year. The sum is at most 22, so one subtraction of 12
    // is enough.
    std::int32_t month = ends.month + 10;
    std::int32_t year = form_year(ends.year);
    if (month > 12) {
      month -= 12;
      ++year;
    }
    s.FLDVAL(6) = concat({decimal_text(month), "/15"});
    s.FLDVAL(7) = decimal_text(year);
  }

  const std::string year = TRIM(s.TAXYEAR);
  // Field 12 is used only when both dates match the first and last day of the tax year as text;
  // other periods print their two dates in fields 13 to 18.
  if (TRIM(s.TVC(1)) == concat({"0101", s.TAXYEAR}) &&
      TRIM(s.TVC(2)) == concat({"1231", s.TAXYEAR})) {
    s.FLDVAL(12) = year;
  } else {
    s.FLDVAL(13) = month_day(begins.month, begins.day);
    s.FLDVAL(14) = year;
    s.FLDVAL(15) = month_day(ends.month, ends.day);
    s.FLDVAL(16) = decimal_text(form_year(ends.year));
  }

  // The reasons for a short period are looked at only below 360 days. Field 19 needs both answers
  // blank, so an "N" in either one leaves it unmarked.
  if (DAYSBETWEEN(s.TVC(1), s.TVC(2)) < 360) {
    const bool first_blank = begins_with(s.TVA(4), ' ');
    const bool second_blank = begins_with(s.TVA(5), ' ');
    if (begins_with(s.TVA(4), 'Y')) mark_field(17);
    if (begins_with(s.TVA(5), 'Y')) mark_field(18);
    if (first_blank && second_blank) mark_field(19);
  }
  if (begins_with(s.TVA(237), 'N')) mark_field(11);
  // Exactly one of the two boxes is marked; a blank answer counts as no.
  mark_field(begins_with(s.TVA(238), 'Y') ? 31 : 32);

  // "Y" takes the mailing block from the header strings; otherwise the separately entered name,
  // street and city are printed.
  if (begins_with(s.TVA(239), 'Y')) {
    s.FLDVAL(33) = s.HEADSTR(10);
    s.FLDVAL(34) = s.HEADSTR(12);
    s.FLDVAL(35) = s.HEADSTR(14);
  } else {
    s.FLDVAL(33) = TRIM(s.TVH(173));
    s.FLDVAL(34) = TRIM(s.TVH(174));
    s.FLDVAL(35) = CSZ(s.TVG(193), s.TVB(45), s.TVD(1432));
  }
}

}  // namespace ts
