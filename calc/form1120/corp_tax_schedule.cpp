/*
 * Splits an income across three bracket widths, taxes each part at its own rate and adds two
 * surcharges, keeping each intermediate figure in one array. The total and the top rate are read
 * back from that array, so both depend on its index order.
 */
#include "calc/form1120/corp_tax_schedule.h"

#include "common/calc_helpers.h"

namespace ts {

Amount ScheduleFigures::total() const {
  Amount sum;
  // Indexes 0 to 5 hold parts of the income, not tax, so the sum starts at 6.
  for (std::size_t i = 6; i < cells.size(); ++i) sum += cells[i];
  return sum;
}

int ScheduleFigures::top_rate() const {
  // Tested from the highest bracket down, so the first bracket with any tax decides.
  if (cells[9] > Amount()) return 35;
  if (cells[8] > Amount()) return 34;
  if (cells[7] > Amount()) return 25;
  return 15;
}

ScheduleFigures corporate_tax_schedule(Amount income, const BracketWidths& widths,
                                       std::optional<Amount> surcharge5,
                                       std::optional<Amount> surcharge3) {
  ScheduleFigures f;
  auto& c = f.cells;
  // With the default widths an income of 120000 splits into 50000, 25000 and 45000, taxed 7500,
  // 6250 and 15300; the 5 percent surcharge on the 20000 above 100000 adds 1000, for a total of
  // 30050.
  c[0] = POSMIN(income, widths.first);
  c[1] = POSDIFF(income, c[0]);
  c[2] = POSMIN(c[1], widths.second);
  c[3] = POSDIFF(c[1], c[2]);
  c[4] = POSMIN(c[3], widths.third);
  c[5] = POSDIFF(c[3], c[4]);
  c[6] = percent_of(c[0], 15);
  c[7] = percent_of(c[2], 25);
  c[8] = percent_of(c[4], 34);
  c[9] = percent_of(c[5], 35);

  const Amount over5 = Amount(100000);
  const Amount over3 = Amount(15000000);
  // A given override is used whatever the income is, even when it is zero.
  if (surcharge5) {
    c[10] = *surcharge5;
  } else if (income > over5) {
    c[10] = POSMIN(percent_of(income - over5, 5), Amount(11750));
  }
  if (surcharge3) {
    c[11] = *surcharge3;
  } else if (income > over3) {
    c[11] = POSMIN(percent_of(income - over3, 3), Amount(100000));
  }
  return f;
}

}  // namespace ts
