/*
 * Works out the private foundation cells: revenue and expense columns, investment return,
 * qualifying distributions, tax on net investment income, the balance after payments,
 * undistributed income and the operating foundation tests. One function runs straight down, later
 * cells being built from earlier ones, so the order of statements matters. C(216), C(230) and
 * C(250) are read but not set here; CALC990T fills them and has to run first. CALC990E supplies
 * the penalty and CALC990C the credit to next year. Some cells are added to, or set on one branch
 * only, so the results must arrive zeroed.
 */
#include <array>
#include <cstdint>

#include "exemptcalc/form990_calc/form990_calc.h"

namespace ts {
namespace {

using form990::at_least_zero;
using form990::ratio3;
using form990::sum;
using form990::sum_every;

Amount min_of(Amount a, Amount b) {
  return a < b ? a : b;
}

}  // namespace

void CALC990B(int file, Form990Results& results) {
  Form990Results& c = results;
  const auto f = [file](std::int32_t field) { return field_amount(file, field); };
  const auto filled = [file](std::int32_t field) { return field_filled(file, field); };
  const auto exactly = [file](std::int32_t field, std::string_view letter) {
    return field_text(file, field) == letter;
  };

  // Revenue and expenses by column.
  c(233) = sum(file, {1228, 1230, 1233, 1235, 1237, 1243, 1245});
  c(234) = sum(file, {1229, 1231, 1234, 1235}) + c(216) + f(1247);
  c(235) = sum(file, {1232, 1233, 1235}) + c(230) + sum(file, {1239, 1243, 1249});
  c(236) =
      sum(file, {1250, 1254, 1258, 1263, 1271, 1279, 1286, 1291, 1299, 1304, 1308, 1312, 1317});
  c(240) = c(236) + f(1324);
  c(242) = c(233) - c(240);
  c(237) =
      sum(file, {1251, 1255, 1259, 1265, 1273, 1281, 1287, 1293, 1301, 1305, 1309, 1313, 1319});
  // With 1 in field 1224 and a yes in field 1219 the column is taken gross, without deducting
  // C(237). Otherwise expenses above revenue give 0 and not a loss.
  if (f(1224) == Amount(1) && YESFLAG(field_text(file, 1219)) != 0) {
    c(243) = c(234);
  } else {
    c(243) = at_least_zero(c(234) - c(237));
  }
  c(238) =
      sum(file, {1252, 1256, 1260, 1267, 1275, 1283, 1288, 1295, 1303, 1306, 1310, 1314, 1321});
  c(244) = at_least_zero(c(235) - c(238));
  c(239) = sum(file, {1253, 1257, 1261, 1269, 1277, 1285, 1289, 1297, 1307, 1311, 1315, 1323});
  c(241) = c(239) + f(1325);

  // Change in net assets and the minimum investment return.
  c(254) = c(250) + c(242) + f(1425);
  c(255) = c(254) - f(1427);
  c(290) = sum(file, {1661, 1662, 1663});
  c(291) = c(290) - f(1665);
  c(292) = filled(1666) ? f(1666) : nearest(at_rate(c(291), rates::k1_5));
  c(293) = c(291) - c(292);
  c(294) = nearest(at_rate(c(293), rates::k5));

  // The reduced-rate test over the base period.
  const bool test_made = !exactly(1474, "Y");
  // A blank field 1474 also runs the test; exactly "Y" skips it and leaves C(272) to C(281) as
  // they arrived.
  if (test_made) {
    for (std::int32_t k = 0; k < 5; ++k) {
      // Five pairs of fields, 1475/1476 to 1483/1484, give the ratios C(272) to C(276), with their
      // sum in C(277).
      const std::int32_t r = 1475 + 2 * k;
      c(272 + k) = ratio3(f(r), f(r + 1));
      c(277) += c(272 + k);
    }
    if (filled(1485)) {
      c(278) = ratio3(c(277), f(1485));
    } else {
      // The average of five ratios is rounded to three decimals: a sum of 0.123 gives 24.6, then
      // 25, then 0.025.
      c(278) = nearest(c(277) * Amount(1000) / Amount(5)) / Amount(1000);
    }
    c(279) = nearest(c(278) * c(293));
    c(280) = nearest(at_rate(c(243), rates::k1));
    c(281) = c(279) + c(280);
  }

  // Qualifying distributions and the tax on net investment income.
  c(300) = filled(1672) ? f(1672) : c(241);
  c(301) = sum(file, {1654, 1657, 1660});
  c(302) = c(300) + c(301) + sum(file, {1673, 1674, 1675});
  bool two_per_cent = false;
  // C(281) must be final here, since it is the amount the distributions have to reach for the k1
  // rate.
  if ((test_made && c(302) >= c(281)) || exactly(1488, "Y")) {
    c(282) = nearest(at_rate(c(243), rates::k1));
  } else if (!exactly(1486, "Y")) {
    c(282) = nearest(at_rate(c(243), rates::k2));
    // Remembered so that C(303) is not deducted from the distributions of a filer charged at the
    // k2 rate.
    two_per_cent = true;
  }
  c(283) = f(1489) + c(282);
  c(284) = at_least_zero(c(283) - f(1490));

  if (!exactly(1667, "Y")) {
    c(295) = f(1668) + c(284);
    c(296) = c(294) - c(295);
    c(297) = f(1669) + f(1670);
    c(298) = c(296) + c(297);
    c(299) = c(298) - f(1671);
  }
  if (!two_per_cent && c(302) > c(281)) c(303) = nearest(at_rate(c(243), rates::k1));
  c(304) = c(302) - c(303);

  // Payments, penalty, balance due or overpayment, and the credit to next year.
  c(285) = sum(file, {1492, 1494, 1496, 1498, 1499});
  c(388) = filled(1501) ? f(1501) : Amount();
  c(286) = f(1500) + c(285) + f(1502) + c(388);
  // The variable carries the tax into CALC990E and brings the penalty back. An entry in field
  // 2210, which is 2201 + 9, makes CALC990E return 0 and is then used instead.
  Amount penalty = floor_whole(c(284));
  CALC990E(file, 1490, 2201, 9, 10, penalty);
  if (filled(2210)) penalty = f(2210);
  // One side is set, the other keeps its 0. With tax 1000 and penalty 20, payments of 900 leave
  // 120 due and payments of 1100 leave 80 overpaid; an exact match gives an overpayment of 0.
  if (c(284) + penalty > c(286)) {
    c(334) = c(284) - c(286) + penalty;
  } else {
    c(287) = c(286) - c(284) - penalty;
  }
  if (c(287) > Amount()) {
    // The entered credit is at most the overpayment: the refund is never below 0.
    c(288) = min_of(at_least_zero(f(1503)), c(287));
    c(289) = c(287) - c(288);
  }
  if (exactly(7, "P")) {
    Amount credit = c(288);
    // The credit goes in and comes out: a method from 1 to 5 in field 2235 replaces it, anything
    // else leaves the value from field 1503.
    CALC990C(file, c(284), c(287), credit, 2235, results);
    c(288) = credit;
  }

  // Undistributed income.
  c(305) = sum(file, {1681, 1682, 1683, 1684, 1685});
  c(307) = at_least_zero(c(302) - f(1687) - f(1688));
  c(308) = f(1687) + c(305) + c(307) - f(1689);
  c(313) = c(308) - (f(1692) + f(1693));
  c(309) = f(1680) - f(1686);
  c(310) = c(309) - f(1691);
  // Taking the smaller amount keeps the remainder C(311) from going below 0.
  c(306) = min_of(c(302), f(1676));
  c(311) = f(1676) - c(306);
  c(312) = c(299) - (f(1688) + f(1690));

  // Private operating foundation tests; C(326) is computed by nothing and stays 0.
  c(314) = min_of(c(244), c(294));
  c(315) = nearest(at_rate(c(314), rates::k85));
  for (std::int32_t k = 0; k < 3; ++k) c(316 + k) = nearest(at_rate(f(1701 + k), rates::k85));
  c(319) = c(315) + c(316) + c(317) + c(318);
  c(320) = c(302) - f(1707);
  for (std::int32_t k = 0; k < 3; ++k) c(321 + k) = f(1704 + k) - f(1708 + k);
  c(324) = c(320) + c(321) + c(322) + c(323);
  c(325) = nearest(at_rate(c(294), rates::k66667));
  c(349) = f(1701) + c(314) + f(1702) + f(1703);
  c(350) = f(1704) + c(302) + f(1705) + f(1706);
  c(351) = sum_every(file, 1707, 1, 4);
  c(352) = sum_every(file, 1711, 1, 4);
  c(353) = sum_every(file, 1715, 1, 4);
  c(354) = f(1719) + c(325) + f(1720) + f(1721);
  c(355) = sum_every(file, 1722, 1, 4);
  c(356) = sum_every(file, 1726, 1, 3);
  c(357) = sum_every(file, 1729, 1, 4);
  c(358) = sum_every(file, 1733, 1, 4);

  // Two lists of sixteen amounts and the rows of three amounts (field r + 1 holds a code).
  c(327) = sum_every(file, 1748, 5, 16);
  c(328) = sum_every(file, 1828, 5, 16);
  struct Rows {
    std::int32_t first;
    std::int32_t step;
    std::int32_t count;
  };
  // The three blocks differ in spacing but not in layout: the amounts sit at offsets 0, 2 and 3 of
  // a row. The totals are accumulated over the blocks, hence the += on the cells.
  for (const Rows& rows : {Rows{1906, 6, 6}, Rows{1941, 5, 10}, Rows{1991, 6, 6}}) {
    c(329) += sum_every(file, rows.first, rows.step, rows.count);
    c(330) += sum_every(file, rows.first + 2, rows.step, rows.count);
    c(331) += sum_every(file, rows.first + 3, rows.step, rows.count);
  }
  c(332) = c(329) + c(330) + c(331);
}

}  // namespace ts
