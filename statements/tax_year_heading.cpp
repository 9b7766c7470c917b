/*
 * Puts the begin and end dates of the tax year into the first three heading fields when the year
 * does not run from January to December; otherwise the fields keep their values.
 */
#include "common/dates.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/page_loader.h"

namespace ts {

namespace {

Amount month_of(std::string_view date) {
  return NUMSERMONTH(NUMDATESER(val_amount(date)));
}

// Turns "063095" into "06/30".
std::string month_and_day(std::string_view date) {
  return MIDTEXT(date, 1, 2) + "/" + MIDTEXT(date, 3, 2);
}

}  // namespace

void tax_year_heading() {
  StateBlock& s = state();
  const std::string_view begins = s.TVC(1);
  const std::string_view ends = s.TVC(2);
  if (month_of(begins) > Amount(1) || month_of(ends) < Amount(12)) {
    s.FLDVAL(1) = month_and_day(begins);
    s.FLDVAL(2) = month_and_day(ends);
    // Three characters leave room for a three-digit year: "0630100" gives "100", and "063095 "
    // gives "95 ".
    s.FLDVAL(3) = RIGHTTEXT(ends, 3);
  }
}

}  // namespace ts
