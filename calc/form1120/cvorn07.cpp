/*
 * Works out the corporate alternative minimum tax: depreciation sums and entered adjustments lead
 * from income to a base, an exemption comes off, 20 percent is applied, and the excess over the
 * regular tax is kept. Each stage reads cells the one before it wrote, and AMOUNTS(17), (18) and
 * (55) must already be computed. CVORN10 adds the results, AMOUNTS(556) and (557), to the return's
 * tax.
 */
#include "calc/depreciation_input/depreciation_input.h"
#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"

namespace ts {

namespace {

constexpr int kPassMarkField = 186;

// AMOUNTS(566): field 185 less field 13 over the records not marked "PASS"; AMOUNTS(567): field
// 184 over all records, not below 0.
void depreciation_sums() {
  // Without the file both sums keep the zero CVORN07 cleared them to, so that clearing must come
  // first.
  if (!depreciation_file_exists()) return;
  const DepreciationDefinition def = load_depreciation_definition(kPassMarkField);
  DepreciationRecords records(def, 0, def.last_field);
  for (std::int32_t r = 1; r <= records.count(); ++r) {
    records.read(r);
    // The mark is matched anywhere in the field's text, in upper case only.
    if (records.text(kPassMarkField).find("PASS") == std::string::npos)
      amt(566) += Amount::from_double(records.number(185) - records.number(13));
    amt(567) += records.amount(184);
  }
  // The floor is applied once after the loop, so negative records first offset positive ones.
  if (amt(567) < Amount()) amt(567) = Amount();
}

// AMOUNTS(542): three quarters of the difference between adjusted current earnings and the
// income before it; a negative adjustment is limited by TVD(291).
void current_earnings_adjustment() {
  if (tva_yes(87)) {
    amt(559) = amt(538);
    amt(560) = tvd_sum(299, 304);
    amt(561) = tvd(298) - amt(560);
    amt(562) = tvd_sum(305, 309);
    amt(563) = tvd_sum(310, 314);
    amt(564) = tvd_sum(315, 319);
    amt(565) = amt(559) + amt(561) + amt(562) + amt(563) + amt(564) + tvd_sum(320, 323);
  } else {
    amt(565) = Amount();
  }
  amt(539) = VALORDEF(field('D', 290), amt(565));
  amt(540) = amt(539) - amt(538);
  amt(541) = percent_of(amt(540), 75);
  // The sign is dropped so that the limit compares magnitudes, and is taken from 540 again below.
  // With 540 at -40000, 541 becomes 30000, and a TVD(291) of 10000 gives -10000 in 542.
  if (amt(541) < Amount()) amt(541) = -amt(541);
  if (!(amt(540) < Amount())) {
    amt(542) = amt(541);
  } else {
    amt(542) = -POSMIN(amt(541), tvd(291));
  }
}

}  // namespace

void CVORN07() {
  clear_amounts(536, 570);
  amt(461) = Amount();
  amt(63) = Amount();
  amt(64) = Amount();
  clear_amounts(875, 878);

  depreciation_sums();
  amt(536) = amt(17) - amt(18);

  amt(568) = entered_or(270, amt(566));
  amt(913) = entered_or(276, amt(912));
  amt(569) = entered_or(287, amt(567));
  // Fields 276 and 287 lie inside the range but may be replaced by computed cells, so they are
  // taken out and brought back through 913 and 569. Field 270 lies outside it and comes in only
  // through 568.
  amt(537) = tvd_sum(271, 289) - tvd(276) - tvd(287) + amt(568) + amt(913) + amt(569);
  amt(538) = amt(536) + amt(537);

  current_earnings_adjustment();
  amt(543) = amt(538) + amt(542);
  // Leaving here keeps the tax cells 461, 556 and 557 at the zero set at the top.
  if (amt(543) <= Amount()) return;

  amt(570) = POSMIN(tvd(292), percent_of(amt(543), 90));
  amt(544) = amt(543) - amt(570);
  amt(876) = amt(544);

  // A short year is annualised whatever TVA(4) says; the year is counted as for the regular tax.
  const std::int16_t months = tax_year_months(field('C', 1), field('C', 2));
  const bool short_year = months < 12;
  Amount income = amt(544);
  if (short_year) {
    income = ANNUALIZE(amt(544), months);
    amt(875) = income;
  }

  // The 40000 exemption shrinks by 25 percent of income above 150000 and is used up at 310000. An
  // income of 200000 loses 12500 and keeps 27500; from 310000 on, 552 stays at its cleared zero.
  if (income < Amount(310000)) {
    amt(550) = entered_or(293, POSDIFF(income, Amount(150000)));
    amt(551) = percent_of(amt(550), 25);
    amt(552) = entered_or(294, POSDIFF(Amount(40000), amt(551)));
  }
  amt(553) = POSDIFF(income, amt(552));
  amt(554) = percent_of(amt(553), 20);
  const Amount tentative = amt(554) - tvd(295);
  amt(877) = tentative;
  if (short_year) {
    amt(461) = DEANNUALIZE(tentative, months);
    amt(878) = amt(461);
  } else {
    amt(461) = tentative;
  }

  amt(555) = amt(55) - tvd(72) - tvd(73);
  amt(556) = POSDIFF(amt(461), amt(555));

  // The rate is 12 ten-thousandths on the part of 543 above the threshold: 5000000 against the
  // default 2000000 gives 3600. It works on 543 itself, before the deduction in 570 and without
  // annualising.
  amt(557) = entered_or(
      297, ten_thousandths_of(POSDIFF(amt(543), VALORDEF(field('D', 296), Amount(2000000))), 12));
}

}  // namespace ts
