// Form 8736, automatic extension of time to file.
#include "common/state_block.h"
#include "loaders1041/information_forms/information_forms.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

namespace {

// Keeps the leading zeros, because it copies characters 1 to 2 and 3 to 4: a date beginning "0401"
// gives "04/01".
std::string month_and_day(std::string_view date) {
  return concat({MIDTEXT(date, 1, 2), "/", MIDTEXT(date, 3, 2)});
}

}  // namespace

void form8736_page() {
  StateBlock& s = state();
  mark_field(6);
  if (std::string_view(s.TVA(227)).front() == 'N') mark_field(7);
  if (std::string_view(s.TVA(4)).front() == 'Y') mark_field(13);
  if (std::string_view(s.TVA(5)).front() == 'Y') mark_field(14);
  if (std::string_view(s.TVA(226)).front() == 'Y') mark_field(15);
  const std::string_view begins = s.TVC(1);
  const std::string_view ends = s.TVC(2);
  // Only the months are compared. A period from month 1 to month 12 prints the tax year alone,
  // while one from July to June, or from January to September, prints both dates.
  if (month_of_date(begins) > 1 || month_of_date(ends) < 12) {
    // A fiscal or short year: its two dates.
    s.FLDVAL(9) = month_and_day(begins);
    // The year is the last three characters of the date text, copied and not computed.
    s.FLDVAL(10) = RIGHTTEXT(begins, 3);
    s.FLDVAL(11) = month_and_day(ends);
    s.FLDVAL(12) = RIGHTTEXT(ends, 3);
  } else {
    s.FLDVAL(8) = s.TAXYEAR;
  }
  SUPPLIST("F8736", 0, 0, 0);
}

}  // namespace ts
