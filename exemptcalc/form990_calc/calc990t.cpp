/*
 * Computes the business income schedules, taxable income, the corporate or trust tax, and the
 * balance after credits, payments and penalty, followed by balance-sheet and capital gain cells.
 * CALC990T drives the helpers, which read fields and write result cells through one Cells object.
 * Taxable income is worked in two passes, because the contribution limit depends on the income
 * before that deduction. CALC990B reads C(216), C(230) and C(250), so this has to run before it.
 * Several totals are accumulated in the cells themselves, so the results must arrive zeroed.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "exemptcalc/form990_calc/form990_calc.h"
#include "platform/strings.h"

namespace ts {
namespace {

using form990::at_least_zero;
using form990::pct;
using form990::sum;

// Holds the results by reference, so helpers taking a const Cells still write to the caller's
// cells.
struct Cells {
  int file;
  Form990Results& c;
  Amount f(std::int32_t field) const { return field_amount(file, field); }
  bool filled(std::int32_t field) const { return field_filled(file, field); }
};

Amount min_of(Amount a, Amount b) {
  return a < b ? a : b;
}

// nearest(amount x percentage / 100), formed in double precision.
Amount share_of(Amount amount, Amount percentage) {
  return nearest(amount.to_double() * percentage.to_double() / 100.0);
}

// Rows of an excess limited to the row's gain: the first cell is F(r) - F(r+1); when above 0 the
// second is F(r+3) - F(r+2), between 0 and the first. Returns the sum of the second cells.
struct ExcessRow {
  // Four consecutive fields start at field; first and second are result cells.
  std::int32_t field;
  std::int32_t first;
  std::int32_t second;
};
// The two sums are added to, not set, so the caller passes them in as 0.
Amount limited_excess(const Cells& x, const std::array<ExcessRow, 4>& rows, Amount& sum_gross,
                      Amount& sum_less) {
  Amount seconds;
  for (const ExcessRow& row : rows) {
    const std::int32_t r = row.field;
    x.c(row.first) = x.f(r) - x.f(r + 1);
    if (x.c(row.first) > Amount()) {
      // Fields of 500, 200, 50 and 400 give a first cell of 300 and an excess of 350, which is
      // held to 300. Without a gain the second cell keeps its 0.
      x.c(row.second) = min_of(at_least_zero(x.f(r + 3) - x.f(r + 2)), x.c(row.first));
    }
    sum_gross += x.f(r);
    sum_less += x.f(r + 1);
    seconds += x.c(row.second);
  }
  return seconds;
}

// Deductions and taxable income; the second pass subtracts field 995 whatever its sign.
void income_pass(const Cells& x, bool second_pass) {
  Form990Results& c = x.c;
  c(127) = x.f(978) + c(232) + x.f(979) + x.f(980) + x.f(982) + x.f(984) + c(126) + c(343) +
           x.f(990) + x.f(991) + x.f(992) + c(214) + c(217) + x.f(994);
  c(129) = c(171) - c(127);
  const Amount f995 = x.f(995);
  c(130) = second_pass ? c(129) - (f995 < Amount() ? -f995 : f995) : c(129);
  if (x.filled(996)) {
    c(344) = x.f(996);
  } else {
    // The default deduction is the income itself up to 1000, and 0 for a loss.
    c(344) = at_least_zero(c(130) < Amount(1000) ? c(130) : Amount(1000));
  }
  c(131) = c(130) - c(344);
  // The deduction can bring income down to 0 but cannot create or deepen a loss: 600 less an
  // entered 1000 gives 0, while -200 stays -200.
  if (c(344) > c(130)) c(131) = c(130) > Amount() ? Amount() : c(130);
}

void depreciation(const Cells& x, std::int16_t mode) {
  Amount total;
  Amount carryover;
  // Mode 2 includes the Section 179 limits, mode 1 does not. C(343) is overwritten, so income_pass
  // has to follow each call to pick it up.
  CALC990D(mode, x.c(131), x.file, total, carryover);
  x.c(401) = carryover;
  x.c(343) = total - x.f(989);
}

// The corporate tax of the taxable income C(131), by bracket, with the two additional taxes.
Amount corporate_tax(const Cells& x) {
  const std::string flag = field_text(x.file, 1179);
  std::array<Amount, 3> size = {Amount(50000), Amount(25000), Amount(9925000)};
  if (flag == "Y") size = {x.f(1180), x.f(1181), x.f(1182)};
  const bool entered = YESFLAG(flag) != 0;
  std::array<Amount, 15> w{};
  w[1] = x.c(131);
  // Income is peeled off bracket by bracket: even entries up to 6 are the slices, odd ones the
  // rest. 90000 splits into 50000, 25000 and 15000 and is taxed 7500 + 6250 + 5100 = 18850.
  w[2] = min_of(w[1], size[0]);
  w[3] = at_least_zero(w[1] - w[2]);
  w[4] = min_of(w[3], size[1]);
  w[5] = at_least_zero(w[3] - w[4]);
  w[6] = min_of(w[5], size[2]);
  w[7] = at_least_zero(w[5] - w[6]);
  // A loss passes through the first slice as a negative amount; the floor here turns its tax into
  // 0.
  w[8] = at_least_zero(nearest(w[2] * Amount::from_raw(1500)));
  w[9] = at_least_zero(nearest(w[4] * Amount::from_raw(2500)));
  w[10] = at_least_zero(nearest(w[6] * Amount::from_raw(3400)));
  w[11] = at_least_zero(nearest(w[7] * Amount::from_raw(3500)));
  const std::string f1183 = field_text(x.file, 1183);
  const std::string f1184 = field_text(x.file, 1184);
  if (entered && !BLANKTEST(f1183)) {
    w[12] = x.f(1183);
  } else if (w[1] - Amount(100000) > Amount()) {
    w[12] = nearest((w[1] - Amount(100000)) * Amount::from_raw(500));
  }
  // The cap also holds for an entered amount. At 5 per cent of the income above 100000 it is
  // reached at 335000.
  w[12] = min_of(w[12], Amount(11750));
  if (entered && !BLANKTEST(f1184)) {
    w[13] = x.f(1184);
  } else if (w[1] - Amount(15000000) > Amount()) {
    w[13] = Amount(whole((w[1] - Amount(15000000)) * Amount::from_raw(300)));
  }
  // The second additional tax, 3 per cent above 15000000, is capped in the same way, entered or
  // computed.
  w[13] = min_of(w[13], Amount(100000));
  Amount total;
  for (std::size_t i = 8; i <= 13; ++i) total += w[i];
  return at_least_zero(total);
}

// The trust tax of the taxable income C(131), or the tax entered in field 1185.
Amount trust_tax(const Cells& x) {
  // An entry of 0 or less does not count as entered and the tax is computed.
  if (x.f(1185) > Amount()) return x.f(1185);
  const Amount income = x.c(131);
  if (income <= Amount()) return Amount();
  if (income <= Amount(3600)) return nearest(at_rate(income, rates::k15));
  if (income <= Amount(10900))
    return Amount(540) + nearest(at_rate(income - Amount(3600), rates::k28));
  // The fixed amounts are the tax at the foot of the bracket: 3600 at 15 per cent is 540, and 7300
  // more at 28 per cent makes 2584. They have to change together with the limits and rates.
  return Amount(2584) + nearest(at_rate(income - Amount(10900), rates::k31));
}

}  // namespace

void CALC990T(int file, Form990Results& results) {
  const Cells x{file, results};
  Form990Results& c = results;

  // Cost of goods sold and the income schedules.
  c(132) = sum(file, {997, 998, 999, 1001, 1003});
  c(133) = c(132) - x.f(1004);
  c(182) = sum(file, {1023, 1028, 1033, 1038});
  c(183) = sum(file, {1024, 1029, 1034, 1039});
  c(342) = c(182) + c(183);
  c(159) = sum(file, {1026, 1031, 1036, 1041});
  c(109) = c(342) - c(159);

  constexpr std::array<std::int32_t, 4> kPercentRows = {1042, 1049, 1056, 1063};
  for (std::size_t k = 0; k < kPercentRows.size(); ++k) {
    const std::int32_t r = kPercentRows[k];
    // Rows use three cells out of four: 160 to 162, 164 to 166 and so on. The skipped cells 163,
    // 167 and 171 hold totals assigned further down.
    const auto cell = static_cast<std::int32_t>(160 + 4 * k);
    c(cell) = min_of(pct(x.f(r + 5), x.f(r + 6)), Amount(100));
    // The capped percentage applies to the income field here and to the two deduction fields
    // together in the next cell.
    c(cell + 1) = share_of(x.f(r + 1), c(cell));
    c(cell + 2) = share_of(x.f(r + 2) + x.f(r + 4), c(cell));
  }
  c(124) = c(161) + c(165) + c(169) + c(173);
  c(163) = c(162) + c(166) + c(170) + c(174);
  c(341) = c(124) - c(163);

  constexpr std::array<std::int32_t, 4> kPairRows = {1074, 1080, 1086, 1092};
  for (std::size_t k = 0; k < kPairRows.size(); ++k) {
    c(177 + static_cast<std::int32_t>(k)) = x.f(kPairRows[k]) + x.f(kPairRows[k] + 2);
    c(181) += c(177 + static_cast<std::int32_t>(k));
  }
  c(185) = sum(file, {1072, 1078, 1084, 1090});
  c(231) = c(185) - c(181);

  c(214) =
      limited_excess(x, {{{1096, 202, 203}, {1101, 205, 206}, {1106, 208, 209}, {1111, 210, 211}}},
                     c(204), c(207));
  c(128) = c(204) - c(207);

  constexpr std::array<std::int32_t, 3> kAllocationRows = {1116, 1124, 1132};
  for (std::size_t k = 0; k < kAllocationRows.size(); ++k) {
    const std::int32_t r = kAllocationRows[k];
    const auto i = static_cast<std::int32_t>(k);
    // The two percentages of a row are added, and the sum is applied to both the income and the
    // deduction.
    c(186 + i) = pct(x.f(r + 3), x.f(r + 4));
    c(189 + i) = pct(x.f(r + 5), x.f(r + 6));
    const Amount p = c(186 + i) + c(189 + i);
    c(192 + i) = share_of(x.f(r), p);
    c(195 + i) = share_of(x.f(r + 2), p);
  }
  c(175) = c(192) + c(193) + c(194);
  c(176) = c(195) + c(196) + c(197);
  c(110) = c(175) - c(176);

  c(366) = sum(file, {1140, 1145, 1150, 1155});
  c(367) = sum(file, {1141, 1146, 1151, 1156});
  c(368) = c(366) - c(367);
  // Without a positive net amount C(371) stays 0 and adds nothing to C(217) below.
  if (c(368) > Amount()) {
    c(369) = sum(file, {1142, 1147, 1152, 1157});
    c(370) = sum(file, {1143, 1148, 1153, 1158});
    c(371) = c(370) - c(369);
  }
  Amount gross;
  Amount less;
  // Gross and less are kept apart from C(204) and C(207), which belong to the first group of rows.
  c(217) =
      limited_excess(x, {{{1160, 218, 219}, {1165, 220, 221}, {1170, 222, 223}, {1175, 224, 225}}},
                     gross, less) +
      c(371);
  c(212) = gross + c(366);
  c(213) = less + c(367);
  c(116) = c(212) - c(213);
  c(232) = sum(file, {1009, 1013, 1017, 1021});

  // Taxable income: a first pass before the contributions deduction and the Section 179
  // expense, then the second pass with both.
  depreciation(x, 1);
  // C(133) is the cost of goods sold, so this part needs the schedules above to be complete.
  c(122) = x.f(969) - x.f(970);
  c(123) = c(122) - c(133);
  c(125) = x.f(971) + c(123) + x.f(972) + x.f(973) + x.f(975) + c(342) + c(124) + c(175) + c(185) +
           c(204) + c(212) + x.f(977);
  c(167) = c(159) + c(163) + c(176) + c(181) + c(207) + c(213);
  // Built from the net cells, this equals C(125) - C(167), the gross income less the direct
  // deductions. A new income line has to be added to both sides.
  c(171) = x.f(971) + c(123) + x.f(972) + x.f(973) + x.f(975) + c(109) + c(341) + c(110) + c(231) +
           c(128) + c(116) + x.f(977);
  // C(126) is still 0 in this pass, which makes C(131) the income before contributions.
  income_pass(x, false);

  c(126) = x.f(986) + x.f(987);
  const Amount type = x.f(960);
  const bool trust_type = type > Amount(1) && type < Amount(5);
  // The base is the C(131) of the first pass, so the limit must be taken before the second pass
  // overwrites it. Types above 1 and below 5 use the k50 rate, others k10.
  const Amount limit = nearest(at_rate(c(131), trust_type ? rates::k50 : rates::k10));
  if (c(126) > limit) c(126) = limit;
  if (x.filled(988)) c(126) = x.f(988);
  // After a loss the limit is negative; the floor keeps it from turning into a negative deduction.
  c(126) = at_least_zero(c(126));

  depreciation(x, 2);
  income_pass(x, true);

  // Tax, credits and payments. A short year is not de-annualised: no month count is kept.
  const std::string code = field_text(file, 960);
  // A blank type is taxed as a corporation. One of C(111) and C(112) is set, so their sum below is
  // the tax of either kind.
  if (code == "1" || code.empty()) {
    c(111) = corporate_tax(x);
  } else {
    c(112) = trust_tax(x);
  }
  c(113) = sum(file, {1186, 1188, 1190, 1191});
  c(114) = c(111) + c(112) - c(113);
  c(345) = x.f(1192) + x.f(1193);
  c(346) = x.f(1194) + x.f(1195);
  c(115) = c(114) + c(345) + c(346);
  c(347) = sum(file, {1198, 1200, 1202, 1204});
  c(117) = at_least_zero(x.f(1205));
  c(118) = x.f(1196) + c(347) + c(117) + x.f(1206) + x.f(1208);

  // CALC990E takes the tax in this variable and returns the penalty in it; an entry in field 1221
  // replaces the result.
  Amount penalty = floor_whole(c(115));
  CALC990E(file, 1196, 1212, 9, 10, penalty);
  if (x.filled(1221)) penalty = x.f(1221);

  if (c(118) < c(115) + penalty) {
    c(119) = c(115) - c(118) + penalty;
  } else {
    c(120) = c(118) - c(115) - penalty;
    if (x.filled(1209)) {
      c(387) = x.f(1209);
    } else {
      Amount credit = c(387);
      // A method field below 2000 makes CALC990C choose the credit and stop before the
      // installments. It clears C(391) to C(398) first, another reason to run this before
      // CALC990B, which fills them.
      CALC990C(file, c(115), c(120), credit, 1210, results);
      c(387) = credit;
    }
    // The credit is held to the overpayment, so the refund does not go below 0: 500 overpaid with
    // 800 entered gives a credit of 500 and no refund.
    if (c(120) > c(387)) {
      c(121) = c(120) - c(387);
    } else {
      c(387) = c(120);
      c(121) = Amount();
    }
  }

  // Form 990-PF balance-sheet lines, entered whole or added from two parts.
  struct Line {
    // An entry in the whole field takes precedence, and the two parts are then ignored.
    std::int32_t cell;
    std::int32_t whole;
    std::int32_t part1;
    std::int32_t part2;
  };
  constexpr std::array<Line, 5> kLines = {{{134, 1344, 1342, 1343},
                                           {135, 1347, 1345, 1346},
                                           {136, 1352, 1350, 1351},
                                           {137, 1363, 1361, 1362},
                                           {138, 1386, 1384, 1385}}};
  for (const Line& line : kLines)
    c(line.cell) = x.filled(line.whole) ? x.f(line.whole) : x.f(line.part1) + x.f(line.part2);

  c(245) = form990::sum_every(file, 1326, 1, 14) + sum(file, {1379, 1380, 1381});
  c(246) = sum(file, {1340, 1341, 1344, 1347, 1348, 1349, 1352, 1353, 1354, 1356, 1358, 1360, 1363,
                      1364, 1383, 1386, 1388});
  c(247) = form990::sum_every(file, 1365, 1, 14) + sum(file, {1389, 1390, 1391});
  c(248) = form990::sum_every(file, 1392, 1, 6);
  c(249) = sum(file, {1398, 1399, 1401, 1402, 1403, 1405});
  if (field_text(file, 1406) == "Y") {
    c(250) = sum(file, {1407, 1408, 1409, 1410, 1411});
    c(251) = sum(file, {1415, 1416, 1417, 1418, 1420});
  } else {
    c(250) = sum(file, {1412, 1413, 1414});
    c(251) = sum(file, {1421, 1422, 1423});
  }
  c(252) = c(248) + c(250);
  c(253) = c(249) + c(251);

  constexpr std::array<std::int32_t, 5> kGainRows = {1432, 1441, 1450, 1459, 1468};
  for (std::size_t k = 0; k < kGainRows.size(); ++k) {
    const std::int32_t r = kGainRows[k];
    const auto i = static_cast<std::int32_t>(256 + k);
    c(i) = x.f(r) + x.f(r + 1) - x.f(r + 2);
    c(i + 5) = at_least_zero(x.f(r + 3) - x.f(r + 4));
    // A loss is kept in full, while a gain is reduced by the excess but not below 0: 500 less 200
    // gives 300, and 100 less 200 gives 0.
    c(i + 10) = c(i) < Amount() ? c(i) : at_least_zero(c(i) - c(i + 5));
    c(271) += c(i + 10);
  }
  // Losses may outweigh gains in C(271); the column that CALC990B builds from C(216) takes such a
  // net loss as 0.
  c(216) = at_least_zero(c(271));
  c(230) = x.filled(1214) ? x.f(1214) : at_least_zero(x.f(1473));
}

}  // namespace ts
