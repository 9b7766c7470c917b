#include <array>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/form1041_pages/form1041_pages.h"

namespace ts {

namespace {

constexpr int kRows = 24;  // year rows on the page

// R(x) of an amount times the beneficiary's share, the product taken to four decimals first.
Amount share(Amount value, float f) {
  return round_whole(Amount::from_double(value.to_double() * static_cast<double>(f)));
}

}  // namespace

void k1_page2() {
  StateBlock& s = state();
  if (!slot_file_exists(1) || !slot_file_exists(6)) {
    s.PAGEMARK = -1;
    return;
  }
  float f = 0;
  std::array<std::string, 3 * kRows> entered;
  {
    SlotRecords beneficiary(1);
    beneficiary.read(s.COPYNO);
    if (!is_filled(s.TVD(817)) && std::string_view(s.TVA(148)) != "Y") {
      s.PAGEMARK = -1;
      return;
    }
    s.FLDVAL(1) = TRIM(s.TVH(92));
    s.FLDVAL(2) = INDASH(s.TVD(806), "S");
    s.FLDVAL(3) = TRIM(s.TVH(93));
    s.FLDVAL(4) = TRIM(s.TVH(94));
    f = static_cast<float>(VAL(s.TVD(817)) / 100);
    for (std::size_t i = 0; i < entered.size(); ++i)
      entered[i] = s.TVD(1186 + static_cast<std::int64_t>(i)).str();
  }

  // The year rows of every Schedule J record in file order; k counts blank rows too. The page
  // holds 24 rows: rows beyond them are not printed.
  {
    SlotRecords schedule_j(6);
    const std::int32_t records = schedule_j.count();
    int row = 0;
    std::int64_t k = 0;
    for (std::int32_t r = 1; r <= records && row < kRows; ++r) {
      schedule_j.read(r);
      for (int j = 5; j <= 9 && row < kRows; ++j, ++k) {
        if (!is_filled(s.TVB(j))) continue;
        const int c = 5 + 4 * row;
        s.FLDVAL(c) = TRIM(s.TVB(j));
        s.FLDVAL(c + 1) = decimal_text(share(s.AMOUNTS(1524 + 19 * k), f));
        s.FLDVAL(c + 2) = decimal_text(share(s.AMOUNTS(1525 + 19 * k), f));
        s.FLDVAL(c + 3) = decimal_text(share(val_amount(s.TVD(754 + 11 * (j - 5))), f));
        ++row;
      }
    }
  }

  // Entered texts replace the computed columns; the totals add the page's 24 rows.
  std::array<Amount, 3> totals{};
  for (int i = 0; i < kRows; ++i)
    for (int col = 0; col < 3; ++col) {
      const std::string& text = entered[static_cast<std::size_t>(3 * i + col)];
      std::string& field = s.FLDVAL(6 + 4 * i + col);
      if (is_filled(text)) field = LTRIM(text);
      totals[static_cast<std::size_t>(col)] += val_amount(field);
    }
  for (int col = 0; col < 3; ++col)
    s.FLDVAL(101 + col) = decimal_text(totals[static_cast<std::size_t>(col)]);
}

}  // namespace ts
