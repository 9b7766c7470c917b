// Form 4797 page 2: the recapture of the properties of sections 1245 to 1255, four a copy.
#include <cmath>
#include <string>

#include "common/calc_helpers.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/business_property/business_property.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// percentage x amount / 100 to whole units: the product as an amount, the division in double
// precision, one half added, the whole part.
Amount percent_of_amount(std::int32_t percentage, Amount amount) {
  // The product is taken in Amount and only the division in double. One half counts upward: 50
  // percent of 1001 is 500.5, and the floor of 501.0 gives 501.
  const double share = (Amount(percentage) * amount).to_double() / 100;
  return Amount::from_double(std::floor(share + 0.5));
}

// Cells 800 to 820 of one property.
void compute_column(const PropertySale& sale) {
  // The caller prints all 21 cells whatever the kind, and each branch below sets only its own.
  // Without this clearing a column would show the recapture figures of the property before it.
  for (int n = 800; n <= 820; ++n) amount_cell(n) = Amount();
  const Amount gain = sale.gain();
  amount_cell(800) = sale.price();
  amount_cell(801) = sale.cost();
  amount_cell(802) = sale.depreciation();
  amount_cell(803) = amount_cell(801) - amount_cell(802);
  amount_cell(804) = gain;
  const std::string kind = sale.kind();
  if (kind == "45") {
    amount_cell(805) = sale.depreciation();
    amount_cell(806) = POSMIN(gain, amount_cell(805));
  } else if (kind == "50") {
    amount_cell(807) = sale.recapture();
    amount_cell(808) = percent_of_amount(sale.percentage(), POSMIN(gain, amount_cell(807)));
    amount_cell(809) = gain - amount_cell(807);
    // Cells 810 and 811 stay 0 unless the gain exceeds the amount in cell 807. With a gain of
    // 10000 and 6000 in cell 807, cell 809 holds 4000, which is then compared with the further
    // amount.
    if (amount_cell(807) < gain) {
      amount_cell(810) = sale.further();
      amount_cell(811) = POSMIN(amount_cell(809), amount_cell(810));
    }
    amount_cell(813) = amount_cell(808) + amount_cell(811);
  } else if (kind == "52") {
    amount_cell(814) = sale.recapture();
    amount_cell(815) = percent_of_amount(sale.percentage(), amount_cell(814));
    amount_cell(816) = POSMIN(gain, amount_cell(815));
  } else if (kind == "54") {
    amount_cell(817) = sale.recapture();
    amount_cell(818) = POSMIN(gain, amount_cell(817));
  } else if (kind == "55") {
    amount_cell(819) = sale.recapture();
    amount_cell(820) = POSMIN(gain, amount_cell(819));
  }
}

void summary_fields() {
  StateBlock& s = state();
  s.FLDVAL(99) = decimal_text(amount_cell(821));
  s.FLDVAL(100) = decimal_text(amount_cell(822));
  s.FLDVAL(101) = decimal_text(amount_cell(823) + amount_cell(824));
  for (int i = 0; i < 4; ++i) s.FLDVAL(102 + i) = s.TVD(1126 + i).str();
  s.FLDVAL(106) = decimal_text(amount_cell(825));
  s.FLDVAL(107) = decimal_text(amount_cell(826));
}

}  // namespace

void form4797_page2() {
  StateBlock& s = state();
  if (s.COPYNO == 1) summary_fields();
  // Copies whose cells 827 to 831 round to a total of 0 get no columns, but the summary fields of
  // copy 1 are already filled by then.
  Amount recaptured;
  for (int n = 827; n <= 831; ++n) recaptured += amount_cell(n);
  if (round_whole(recaptured) == Amount()) return;
  const std::int32_t first = 4 * std::int32_t{s.COPYNO} - 3;
  const std::int32_t last = 4 * std::int32_t{s.COPYNO};
  std::int32_t number = 0;
  walk_property_sales([&](const PropertySale& sale) {
    if (!sale.has_kind()) return true;
    amount_cell(804) = sale.gain();
    // The same test as PropertySale::recaptured(), by which page 1 leaves an entry out. The two
    // must agree, or a property would appear on both pages or on neither.
    if (!(sale.gain() > Amount() && sale.long_term())) return true;
    ++number;
    if (number < first) return true;
    // Answering false ends the walk at the first property beyond this copy. Copy 2 numbers from 5
    // to 8, so the ninth match stops it.
    if (number > last) return false;
    const int c = number - first;
    compute_column(sale);
    s.FLDVAL(3 + 3 * c) = sale.description();
    s.FLDVAL(4 + 3 * c) = INDASH(sale.acquired(), "D");
    s.FLDVAL(5 + 3 * c) = INDASH(sale.sold(), "D");
    // The fields run across the four columns before going down a row, hence the step of 4. Cell
    // 803 of column B (k = 3, c = 1) goes to field 28; the last one, cell 820 of column D, goes to
    // field 98, just before the summary fields.
    for (int k = 0; k <= 20; ++k) s.FLDVAL(15 + c + 4 * k) = decimal_text(amount_cell(800 + k));
    return true;
  });
}

}  // namespace ts
