/*
 * Fills page 1 of Form 2758 from a table of answer and field numbers, so one routine can serve
 * returns that keep their entries in different places. form2758_page walks the table in a fixed
 * order and extended_date works out fields 6 and 7; the fiduciary routine supplies its own table
 * and then calls for the itemised lists. The two short routines at the end, for Form 3800 and
 * Schedule A, do not use the table.
 */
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

// A zero kind_answer and an empty address make form2758_page skip those two steps for this return.
constexpr Form2758Entries kFiduciaryEntries{
    .marked = 18,
    .kind_answer = 0,
    .kind_fields = {},
    .calendar_year = "94",
    .calendar_field = 30,
    .fiscal_fields = {31, 32},
    .yes_marks = {{4, 33}, {5, 34}, {205, 35}},
    .choice_answer = 206,
    .choice_fields = {36, 37},
    .keep_answer = 132,
    .cleared = {46, 49},
    .entered_date = 19,
    .months_after = 7,
    .printed = ExtendedDate::month_and_day,
    .address = {},
};

// "MM/DD/" and the last three characters of a seven-character date value (the year digits and
// the pad blank).
std::string tax_year_date(std::string_view date) {
  return concat({LEFTTEXT(date, 2), "/", MIDTEXT(date, 3, 2), "/", RIGHTTEXT(date, 3)});
}

void extended_date(const Form2758Entries& entries) {
  StateBlock& s = state();
  const std::string_view entered = s.TVC(entries.entered_date);
  if (is_filled(entered)) {
    s.FLDVAL(6) = concat({LEFTTEXT(entered, 2), "/", MIDTEXT(entered, 3, 2)});
    s.FLDVAL(7) = RIGHTTEXT(entered, 3);
    return;
  }
  // The 15th of the month so many months after the month the tax year ends.
  const Amount serial = NUMDATESER(val_amount(s.TVC(2)));
  // A year ending 12/31/94 gives 12 + 7 = 19, which becomes month 7 of 1995. One subtraction is
  // enough only while months_after is at most 12.
  std::int32_t month = CLNG(NUMSERMONTH(serial)) + entries.months_after;
  std::int32_t year = CLNG(NUMSERYEAR(serial));
  if (month > 12) {
    month -= 12;
    ++year;
  }
  if (entries.printed == ExtendedDate::month_and_day) {
    // For July 1995 the number is 70000 + 1500 + 95 = 71595, so the fields get "07/15" and "95".
    // In 2000 the 100 carries into the day digits (71600), but the last two are still the year's,
    // "00".
    const std::string date = decimal_text(month * 10000 + 15 * 100 + year - 1900);
    s.FLDVAL(6) = concat({month < 10 ? "0" : "", decimal_text(month), "/15"});
    s.FLDVAL(7) = RIGHTTEXT(date, 2);
  } else {
    // A year from 2000 on keeps its three digits of year - 1900, as the other date fields of the
    // system do.
    const std::string date =
        concat({decimal_text(Amount(month)), "15", decimal_text(Amount(year - 1900))});
    // The month has no leading zero here: July 1995 gives "71595", July 2000 "715100".
    s.FLDVAL(6) = date;
    s.FLDVAL(7) = RIGHTTEXT(date, 2);
  }
}

}  // namespace

void form2758_page(const Form2758Entries& entries) {
  StateBlock& s = state();
  if (entries.marked != 0) mark_field(entries.marked);
  if (entries.kind_answer != 0) {
    const std::string_view kind = s.TVA(entries.kind_answer);
    for (char c = '1'; c <= '4'; ++c)
      if (begins_with(kind, c)) mark_field(entries.kind_fields[c - '1']);
  }
  // A year from 07/01 to 06/30 gets its two dates. Only one branch writes; the other's fields keep
  // what they held.
  if (month_of_date(s.TVC(1)) > 1 || month_of_date(s.TVC(2)) < 12) {
    s.FLDVAL(entries.fiscal_fields[0]) = tax_year_date(s.TVC(1));
    s.FLDVAL(entries.fiscal_fields[1]) = tax_year_date(s.TVC(2));
  } else {
    put_field(entries.calendar_field, entries.calendar_year);
  }
  for (const auto& [answer, field] : entries.yes_marks)
    mark_field_when(field, begins_with(s.TVA(answer), 'Y'));
  XBOXYES(s.TVA(entries.choice_answer), entries.choice_fields[0], entries.choice_fields[1]);
  if (!begins_with(s.TVA(entries.keep_answer), 'Y'))
    clear_fields(entries.cleared[0], entries.cleared[1]);
  extended_date(entries);
  const Form2758Entries::Address& address = entries.address;
  if (address.answer != 0) {
    // Only "N" picks the return's own lines; a blank answer takes the header strings.
    const bool own_lines = begins_with(s.TVA(address.answer), 'N');
    for (int k = 0; k < 3; ++k)
      s.FLDVAL(address.fields[k]) =
          own_lines ? s.TVH(address.lines[k]).str() : s.HEADSTR(address.header_strings[k]);
  }
}

void fiduciary_form2758_page1() {
  form2758_page(kFiduciaryEntries);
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
