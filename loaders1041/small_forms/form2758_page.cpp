#include <string>

#include "common/dates.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/small_forms/small_forms.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/list_statements/list_statements.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

namespace {

// The tax year printed for a calendar year: the form's own year.
constexpr std::string_view kCalendarYear = "94";

// "MM/DD/" and the last three characters of a seven-character date value.
std::string tax_year_date(std::string_view date) {
  return concat({LEFTTEXT(date, 2), "/", MIDTEXT(date, 3, 2), "/", RIGHTTEXT(date, 3)});
}

void extension_date() {
  StateBlock& s = state();
  const std::string_view entered = s.TVC(19);
  if (is_filled(entered)) {
    s.FLDVAL(6) = concat({LEFTTEXT(entered, 2), "/", MIDTEXT(entered, 3, 2)});
    s.FLDVAL(7) = RIGHTTEXT(entered, 3);
    return;
  }
  // The 15th of the seventh month after the month the tax year ends.
  const Amount serial = NUMDATESER(val_amount(s.TVC(2)));
  int month = CINT(NUMSERMONTH(serial)) + 7;
  int year = CINT(NUMSERYEAR(serial));
  if (month > 12) {
    month -= 12;
    ++year;
  }
  const std::string date = decimal_text(month * 10000 + 15 * 100 + year - 1900);
  s.FLDVAL(6) = concat({month < 10 ? "0" : "", decimal_text(month), "/15"});
  s.FLDVAL(7) = RIGHTTEXT(date, 2);
}

}  // namespace

void fiduciary_form2758_page1() {
  StateBlock& s = state();
  mark_field(18);
  if (month_of_date(s.TVC(1)) == 1 && month_of_date(s.TVC(2)) == 12) {
    put_field(30, kCalendarYear);
  } else {
    s.FLDVAL(31) = tax_year_date(s.TVC(1));
    s.FLDVAL(32) = tax_year_date(s.TVC(2));
  }
  const int marks[][2] = {{4, 33}, {5, 34}, {205, 35}};
  for (const auto& [answer, field] : marks)
    if (s.TVA(answer).str() == "Y") mark_field(field);
  XBOXYES(s.TVA(206), 36, 37);
  if (s.TVA(132).str() != "Y")
    for (int f = 46; f <= 49; ++f) put_field(f, "");
  extension_date();
  SUPPLIST("F2758", 0, 0, 0);
}

void form3800_page1() {
  SUPPLIST("F3800", 0, 0, 0);
}

void schedule_a_page1() {
  StateBlock& s = state();
  s.FLDVAL(2) = INDASH(s.TVD(2), "E");
  s.FLDVAL(3) = s.STMTREF.str();
}

}  // namespace ts
