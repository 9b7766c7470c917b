#include <cmath>
#include <string>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/dates.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

struct ResearchBases {
  char type;
  int t;     // TVD(t): the first entered amount
  int flag;  // TVA: "Y" elects the reduced credit
  int a;     // the first cell
  int last;  // the last cell cleared
};

constexpr ResearchBases kBases[] = {
    {'C', 374, 139, 730, 756},
    {'S', 365, 56, 565, 583},
    {'P', 314, 86, 317, 335},
};

// The five base-period rows of TVD(t + 3) on: four research amounts and the gross receipts.
struct BaseYears {
  int with_research = 0;
  int with_receipts = 0;
};

BaseYears count_base_years(int t) {
  BaseYears years;
  for (int r = 0; r < 5; ++r) {
    const int first = t + 3 + 5 * r;
    bool research = false;
    for (int k = first; k < first + 4; ++k)
      if (std::nearbyint(VAL(field('D', k))) != 0) research = true;
    if (research) ++years.with_research;
    if (!tvd(first + 4).is_zero()) ++years.with_receipts;
  }
  return years;
}

// The fixed-base percentage: research over receipts of the base period, the ratio held to four
// decimals, 16 at most; 3 when some base year has data but fewer than three have each.
Amount fixed_base_percentage(int t, const BaseYears& years) {
  Amount percentage;
  Amount total;
  Amount receipts;
  std::int16_t step = 1;
  SUMVARS(total, "D", static_cast<std::int16_t>(t + 3), static_cast<std::int16_t>(t + 27), step);
  step = 5;
  SUMVARS(receipts, "D", static_cast<std::int16_t>(t + 7), static_cast<std::int16_t>(t + 27), step);
  const Amount research = total - receipts;
  if (!research.is_zero() && !receipts.is_zero()) {
    // The ratio times 10,000 is converted to an amount before it is rounded to a whole number.
    const Amount scaled = Amount::from_double(research.to_double() / receipts.to_double() * 10000);
    const double ratio = INT(scaled.to_double() + 0.5) / 10000;
    percentage = Amount::from_double(ratio) * Amount(100);
  }
  if (percentage > Amount(16)) percentage = Amount(16);
  const bool any = years.with_research > 0 || years.with_receipts > 0;
  if (any && (years.with_research < 3 || years.with_receipts < 3)) percentage = Amount(3);
  return percentage;
}

// The base amount prorated to the part of the tax year up to June 30: a calendar year by 0.4959,
// any other year by its days up to June 30 over its days. The day counts are without sign, so a
// year beginning after June 30 and blank year dates take them as they come.
Amount prorated(Amount base) {
  const std::string& year = state().TAXYEAR;
  if (TRIM(field('C', 1)) == concat({"0101", year}) &&
      TRIM(field('C', 2)) == concat({"1231", year}))
    return rate_product(base, 4959);
  const std::string first = state().DATE1.str();
  const std::int32_t to_june = DAYSBETWEEN(first, concat({"0630", year})) + 1;
  const std::int32_t days = DAYSBETWEEN(first, state().DATE2.str()) + 1;
  return round_whole(Amount::from_double((Amount(to_june) * base).to_double() / days));
}

}  // namespace

void CALC6765() {
  const ResearchBases* found = row_for_return_type(kBases);
  if (found == nullptr) return;
  const ResearchBases& b = *found;
  const int a = b.a;
  const int t = b.t;
  const bool corporation = b.type == 'C';
  clear_amounts(a, b.last);

  const Amount further = tvd(t);
  amt(a + 7) = further;
  if (corporation) {
    amt(a + 2) = amt(55);
    amt(a + 5) = amt(878).is_zero() ? amt(461) : amt(878);
    amt(a) = entered_sum({72, 73});
    amt(a + 1) = POSDIFF(amt(a + 2), amt(a));
    amt(a + 6) = amt(a + 1) - amt(a + 5);
    if (further > Amount()) amt(a + 7) = POSMIN(further, amt(a + 6));
  }
  amt(a + 8) = POSDIFF(tvd(t + 1), tvd(t + 2));
  amt(a + 9) = tvd_sum(t + 32, t + 35);

  const BaseYears years = count_base_years(t);
  amt(a + 10) = fixed_base_percentage(t, years);
  amt(a + 11) = round_whole(tvd_sum(t + 28, t + 31) / Amount(4));
  amt(a + 12) =
      prorated(Amount::from_double(amt(a + 10).to_double() * amt(a + 11).to_double() / 100));
  amt(a + 13) = POSDIFF(amt(a + 9), amt(a + 12));
  amt(a + 14) = rate_product(amt(a + 9), 5000);
  amt(a + 15) = POSMIN(amt(a + 13), amt(a + 14));
  amt(a + 16) = amt(a + 8) + amt(a + 15);
  amt(a + 17) = rate_product(amt(a + 16), tva_yes(b.flag) ? 1300 : 2000);
  amt(a + 18) = tvd(t + 36) + amt(a + 17);

  if (corporation) {
    amt(a + 3) = credits_against_tax(amt(a + 7));
    amt(a + 4) = POSDIFF(amt(a + 2), amt(a + 3));
    // The limit is formed only for a return without base-period entries.
    const bool base_entries = years.with_research > 0 || years.with_receipts > 0;
    if (amt(a + 18) > Amount() && !base_entries)
      limit_by_tax(a + 23, amt(a + 4), amt(a + 5), amt(a + 18));
  }
}

}  // namespace ts
