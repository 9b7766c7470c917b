/*
 * Works out the regular tax on AMOUNTS(20), at a flat rate or by the graduated schedule, and
 * leaves it in AMOUNTS(55). The income of a short year may be annualised first, and the schedule's
 * tax is then scaled back to the actual months. AMOUNTS(894) keeps the income as taxed, which
 * CVORN14 starts from.
 */
#include "calc/form1120/form1120.h"

#include <optional>

#include "calc/form1120/corp_tax_schedule.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"

namespace ts {

namespace {

// An empty field means no override, while an entered zero counts as one.
std::optional<Amount> entered(int k) {
  if (field_empty('D', k)) return std::nullopt;
  return tvd(k);
}

}  // namespace

void CVORN05() {
  amt(55) = Amount();
  amt(66) = Amount();
  clear_amounts(894, 908);

  const BracketWidths widths{VALORDEF(field('D', 79), Amount(50000)),
                             VALORDEF(field('D', 80), Amount(25000)),
                             VALORDEF(field('D', 81), Amount(9925000))};
  const bool personal_service = tva_yes(3);
  const std::int16_t months = tax_year_months(field('C', 1), field('C', 2));
  // A personal service corporation is left out here because its flat-rate branch does not scale
  // the tax back.
  const bool annualise = months < 12 && !tva_yes(4) && !tva_yes(5) && !personal_service;

  const Amount income = annualise ? ANNUALIZE(amt(20), months) : amt(20);
  amt(894) = income;

  if (personal_service) {
    amt(55) = percent_of(income, 35);
  } else {
    const ScheduleFigures f = corporate_tax_schedule(income, widths, entered(82), entered(83));
    // The twelve figures take cells 895 to 906, with their total directly after them in 907.
    for (int i = 0; i < 12; ++i) amt(895 + i) = f.cells[static_cast<std::size_t>(i)];
    amt(66) = Amount(f.top_rate());
    amt(907) = f.total();
    amt(55) = amt(907);
    if (annualise) {
      amt(55) = DEANNUALIZE(amt(55), months);
      amt(908) = amt(55);
    }
  }
  // Needed above all for the flat rate, where 35 percent of a loss would be negative.
  if (amt(55) < Amount()) amt(55) = Amount();
}

}  // namespace ts
