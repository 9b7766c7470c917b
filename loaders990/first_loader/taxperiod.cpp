/*
 * Prints the tax period into the fields of the page kind asked for, unless the period is the
 * calendar tax year.
 */
#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

std::string tax_period_year(std::int16_t year) {
  return std::to_string(year - 1900);
}

void TAXPERIOD(TaxPeriodKind kind) {
  StateBlock& s = state();
  // For a TAXYEAR of "1998" the dates must read "01011998" and "12311998". If only one matches,
  // the period is printed.
  if (TRIM(s.TVC(1)) == concat({"0101", s.TAXYEAR}) &&
      TRIM(s.TVC(2)) == concat({"1231", s.TAXYEAR}))
    return;  // a calendar tax year prints no period
  const Amount begins = NUMDATESER(val_amount(s.TVC(1)));
  const Amount ends = NUMDATESER(val_amount(s.TVC(2)));
  const auto text = [](Amount part) { return decimal_text(part); };
  const std::string end_year = tax_period_year(CINT(NUMSERYEAR(ends)));
  switch (kind) {
    case TaxPeriodKind::full:
      // A period from 07011998 to 06301999 gives "7/1", "6/30" and the year "99".
      s.FLDVAL(1) = text(NUMSERMONTH(begins)) + "/" + text(NUMSERDAY(begins));
      s.FLDVAL(2) = text(NUMSERMONTH(ends)) + "/" + text(NUMSERDAY(ends));
      s.FLDVAL(3) = end_year;
      break;
    case TaxPeriodKind::voucher_page1:
      // Vouchers show only the end of the period, here "6/99".
      s.FLDVAL(44) = text(NUMSERMONTH(ends)) + "/" + end_year;
      break;
    case TaxPeriodKind::voucher_page2:
      for (const int field : {4, 11, 18})
        s.FLDVAL(field) = text(NUMSERMONTH(ends)) + "/" + end_year;
      break;
  }
}

}  // namespace ts
