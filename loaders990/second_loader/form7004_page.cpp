#include "common/calc_helpers.h"
#include "common/dates.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

std::string plain(std::int32_t value) {
  return plain_number(Amount(value));
}

}  // namespace

void form7004_page1() {
  StateBlock& s = state();
  mark_field(19);

  const DateParts begins = numeric_date(s.TVC(1));
  const DateParts ends = numeric_date(s.TVC(2));
  const std::int32_t end_year = ends.year - 1900;

  // The extended date: as entered, else the 15th of the eleventh month after the year-end month.
  if (begins_with(s.TVA(261), 'Y')) {
    const std::string entered = RTRIM(s.TVC(240));
    if (!entered.empty()) {
      s.FLDVAL(21) = concat({plain(MMDDYYMON(entered)), "/", plain(MMDDYYDAY(entered))});
      s.FLDVAL(22) = plain(MMDDYYYR(entered));
    } else {
      std::int32_t month = ends.month + 11;
      std::int32_t year = end_year;
      if (month > 12) {
        month -= 12;
        year = end_year + 1;
      }
      s.FLDVAL(21) = concat({plain(month), "/15"});
      s.FLDVAL(22) = plain(year);
    }
  }

  // The tax year: a calendar year's box and year, or a fiscal or short year's dates.
  const std::string tax_year = TRIM(s.TAXYEAR);
  if (TRIM(s.TVC(1)) == TRIM(concat({"0101", s.TAXYEAR})) &&
      TRIM(s.TVC(2)) == TRIM(concat({"1231", s.TAXYEAR}))) {
    mark_field(23);
    s.FLDVAL(24) = tax_year;
  } else {
    mark_field(25);
    s.FLDVAL(26) = concat({plain(begins.month), "/", plain(begins.day)});
    s.FLDVAL(27) = tax_year;
    s.FLDVAL(28) = concat({plain(ends.month), "/", plain(ends.day)});
    s.FLDVAL(29) = plain(end_year);
  }

  // The reasons for a short year (a blank date counts no days, so they are looked at then too).
  if (DAYSBETWEEN(s.TVC(1), s.TVC(2)) < 360) {
    mark_if_yes(s.TVA(4), 30);
    mark_if_yes(s.TVA(5), 31);
    if (begins_with(s.TVA(4), ' ') && begins_with(s.TVA(5), ' ')) mark_field(32);
  }

  if (s.AMOUNTS(738) == Amount(1)) ZEROSHOW(66);
}

}  // namespace ts
