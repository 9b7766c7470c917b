/*
 * Writes the fiscal-year heading into FLDVAL, taking the months to compare through a date serial
 * but cutting the printed parts straight from the text.
 */
#include "common/dates.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

namespace {

std::string month_and_day(std::string_view date) {
  return MIDTEXT(date, 1, 2) + "/" + MIDTEXT(date, 3, 2);
}

}  // namespace

int month_of_date(std::string_view date) {
  return CINT(NUMSERMONTH(NUMDATESER(val_amount(date))));
}

void tax_year_heading() {
  StateBlock& s = state();
  const std::string_view begins = s.TVC(1);
  const std::string_view ends = s.TVC(2);
  // For example, 070123 and 063024 begin in month 7, so the fields become 07/01, 06/30 and 024.
  if (month_of_date(begins) > 1 || month_of_date(ends) < 12) {
    s.FLDVAL(1) = month_and_day(begins);
    s.FLDVAL(2) = month_and_day(ends);
    s.FLDVAL(3) = RIGHTTEXT(ends, 3);
  }
}

}  // namespace ts
