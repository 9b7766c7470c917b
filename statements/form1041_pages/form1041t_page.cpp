// Form 1041-T: the estimated tax payments of cell 141 allocated to the beneficiaries of slot 1,
// ten to a sheet.
#include <algorithm>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/form1041_pages/form1041_pages.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

namespace {

// The beneficiary's percentage: TVD(815) when filled, else the two distribution percentages.
Amount percentage() {
  const StateBlock& s = state();
  return is_filled(s.TVD(815)) ? val_amount(s.TVD(815))
                               : val_amount(s.TVD(808)) + val_amount(s.TVD(810));
}

// The beneficiary's share of the payments of `total` by its percentage, to whole units.
Amount allocated(Amount percent, Amount total) {
  return round_whole(percent * total / Amount(100));
}

}  // namespace

void form1041t_page1() {
  StateBlock& s = state();
  if (std::string_view(s.TVA(5)) == "Y") s.FLDVAL(10) = std::string(1, 'X');
  if (slot_file_exists(1)) {
    SlotRecords beneficiaries(1);
    const std::int32_t n = beneficiaries.count();
    const bool first_sheet = s.COPYNO == 1;
    const std::int32_t first = 10 * (s.COPYNO - 1) + 1;
    const std::int32_t last = std::min(first + 9, n);
    const Amount payments = s.AMOUNTS(141);
    Amount listed;
    int c = 12;
    for (std::int32_t r = first; r <= last; ++r, c += 5) {
      beneficiaries.read(r);
      s.FLDVAL(c) = s.TVH(92).str();
      s.FLDVAL(c + 1) = INDASH(s.TVD(806), "S");
      s.FLDVAL(c + 2) = RTRIM(s.TVH(94)) == "," ? std::string() : LEFTTEXT(s.TVH(94), 34);
      s.FLDVAL(c + 4) = is_filled(s.TVD(815))
                            ? s.TVD(815).str()
                            : decimal_text(val_amount(s.TVD(808)) + val_amount(s.TVD(810)));
      s.FLDVAL(c + 3) = is_filled(s.TVD(816))
                            ? s.TVD(816).str()
                            : decimal_text(allocated(val_amount(s.FLDVAL(c + 4)), payments));
      listed += val_amount(s.FLDVAL(c + 3));
      // A sheet that lists every beneficiary and whose percentages add to exactly 100 gives the
      // rounding difference to its last row.
      if (first_sheet && r == last && n <= 10 && payments != listed) {
        Amount percent_total;
        for (int field = 16; field <= 61; field += 5) percent_total += val_amount(s.FLDVAL(field));
        if (percent_total == Amount(100)) {
          s.FLDVAL(c + 3) = decimal_text(val_amount(s.FLDVAL(c + 3)) + (payments - listed));
          listed = payments;
        }
      }
    }
    if (first_sheet) {
      Amount others;
      for (std::int32_t r = 11; r <= n; ++r) {
        beneficiaries.read(r);
        others +=
            is_filled(s.TVD(816)) ? val_amount(s.TVD(816)) : allocated(percentage(), payments);
      }
      s.FLDVAL(62) = decimal_text(others);
      s.FLDVAL(63) = decimal_text(listed + others);
    } else {
      s.FLDVAL(11).clear();
      s.FLDVAL(63).clear();
    }
  }
  tax_year_heading();
}

}  // namespace ts
