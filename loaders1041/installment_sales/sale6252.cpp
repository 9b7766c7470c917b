// SALE6252 and the table of bases of CALC625B.
#include <algorithm>
#include <string_view>

#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "loaders1041/installment_sales/installment_sales.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// In each row the last cell is b + 26: cells b to b + 20 hold one sale, and b + 21 to b + 26 are
// the accumulators of SALES6252.
constexpr InstallmentBases kBases[] = {
    {'C', 93, 177, 362, 701, 727, 637, 1, 912, 371, 372},
    {'S', 84, 127, 353, 536, 562, 496, 3, 649, 362, 363},
    {'P', 99, 153, 416, 288, 314, 237, 3, 392, 425, 426},
    {'F', 219, 76, 1139, 661, 687, 630, 2, 1505, 1299, 1300},
};

Amount number(std::string_view text) {
  return val_amount(text);
}

// The product rounded to whole units: taken as an amount, one half added, the whole part.
Amount rounded_share(Amount amount, double fraction) {
  // For example, 1,002 at 0.25 is 250.5 and becomes 251.
  return round_whole(Amount::from_double(amount.to_double() * fraction));
}

bool is_code(std::string_view code, int wanted) {
  return VAL(code) == wanted;
}

}  // namespace

std::optional<InstallmentBases> installment_bases() {
  const std::string& type = state().RETTYPE;
  for (const InstallmentBases& bases : kBases)
    if (type.size() == 1 && type.front() == bases.type) return bases;
  return std::nullopt;
}

void SALE6252() {
  const std::optional<InstallmentBases> bases = installment_bases();
  if (!bases) return;
  StateBlock& s = state();
  const InstallmentBases& k = *bases;
  const auto cell = [&s, &k](int i) -> Amount& { return s.AMOUNTS(k.b + i); };
  const auto tvd = [&s, &k](int i) { return number(s.TVD(k.d + i)); };
  // Stops at b + 20 so that the totals SALES6252 is building up survive each call. The branches
  // below rely on these zeros for the cells they skip.
  for (int i = k.b; i <= k.last - 6; ++i) s.AMOUNTS(i) = Amount();

  cell(0) = POSDIFF(tvd(0), tvd(1));
  cell(1) = POSDIFF(tvd(2), tvd(3));
  cell(2) = tvd(5);
  cell(3) = tvd(4) + cell(1) + tvd(5);
  cell(4) = tvd(0) - cell(3);
  // Without a profit, cells 5 to 8 stay zero, so no percentage is derived below, but an entered
  // one still applies.
  if (cell(4) > Amount()) {
    cell(5) = Amount();
    cell(6) = POSDIFF(cell(4), cell(5));
    cell(7) = POSDIFF(tvd(1), cell(3));
    cell(8) = cell(0) + cell(7);
  }

  // The gross profit percentage: entered as a whole percent, else gross profit over contract
  // price.
  double percentage = 0;
  const std::string_view entered = s.TVC(k.c + 2);
  if (is_filled(entered)) {
    // An entered "75" becomes 0.75, the same scale as the computed ratio.
    percentage = VAL(entered) / 100;
    cell(9) = Amount::from_double(percentage);
  } else if (cell(8) != Amount()) {
    // With cell 6 at 60,000 and cell 8 at 80,000 the ratio is 0.75. The shares below use this
    // double and not the amount stored in cell 9.
    percentage = cell(6).to_double() / cell(8).to_double();
    cell(9) = Amount::from_double(percentage);
  }

  // Cell 7 counts as a payment only in the year of the sale, when the second date falls in the tax
  // year.
  cell(10) = MMDDYYYR(s.TVC(k.c + 1)) == VAL(s.TAXYEAR) ? cell(7) : Amount();
  cell(11) = tvd(6) + cell(10);
  cell(12) = rounded_share(cell(11), percentage);
  cell(13) = tvd(8);
  const std::string_view code = s.TVA(k.a + 1);
  const bool code_1_or_2 = is_code(code, 1) || is_code(code, 2);
  // Codes 1 and 2 take the whole share; the others first give up cell 13. A share of 2,000 with
  // 500 in cell 13 leaves 1,500.
  cell(14) = code_1_or_2 ? cell(12) : POSDIFF(cell(12), cell(13));

  // The related-party part: a sale to a related party who resold, with no exception.
  if (std::string_view(s.TVA(k.a)) == "Y" && std::string_view(s.TVA(k.a + 4)) == "Y" &&
      !is_filled(s.TVA(k.a + 5))) {
    // When the conditions fail, cells 15 to 20 remain zero, which lets SALES6252 add cell 20 for
    // every sale without a test.
    cell(15) = POSMIN(number(s.TVD(k.related1)), number(s.TVD(k.related2)));
    cell(16) = tvd(7) + cell(11);
    cell(17) = POSDIFF(cell(15), cell(16));
    cell(18) = rounded_share(cell(17), percentage);
    // The excluded part cannot exceed the income it reduces: 500 against a share of 300 takes 300
    // and leaves nothing in cell 20.
    cell(19) = code_1_or_2 ? Amount() : std::min(tvd(8), cell(18));
    cell(20) = POSDIFF(cell(18), cell(19));
  }
}

}  // namespace ts
