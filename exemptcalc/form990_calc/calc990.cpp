#include <array>
#include <cstdint>
#include <string_view>

#include "exemptcalc/form990_calc/form990_calc.h"

namespace ts {
namespace {

using form990::at_least_zero;
using form990::sum;
using form990::sum_every;

// The total field of functional-expense row k: fields 74 and 75 lie between rows 4 and 5.
constexpr std::int32_t expense_row_field(std::int32_t k) {
  return k < 5 ? 54 + 4 * k : 56 + 4 * k;
}
constexpr std::int32_t kExpenseRows = 16;

// The first fields of the rows of three amounts (fields r, r + 2 and r + 3; r + 1 is a code).
constexpr std::array<std::int32_t, 6> kFirstGroup = {310, 316, 322, 328, 334, 340};
constexpr std::array<std::int32_t, 11> kSecondGroup = {345, 350, 355, 360, 365, 370,
                                                       375, 380, 385, 390, 395};
constexpr std::array<std::int32_t, 5> kThirdGroup = {401, 407, 413, 419, 425};

// The first field of row j of the four-year support schedule (field 681 is not part of it).
constexpr std::int32_t support_row_field(std::int32_t j) {
  return j < 7 ? 653 + 4 * j : 682;
}
constexpr std::int32_t kSupportRows = 8;

// The lobbying nontaxable amount of total exempt-purpose expenditures x, by bracket; bounds
// inclusive, zero and negative totals in the first bracket, 1,000,000 the cap.
Amount lobbying_nontaxable(Amount x) {
  if (x <= Amount(500000)) return nearest(at_rate(x, rates::k20));
  if (x <= Amount(1000000))
    return Amount(100000) + nearest(at_rate(x - Amount(500000), rates::k15));
  if (x <= Amount(1500000))
    return Amount(175000) + nearest(at_rate(x - Amount(1000000), rates::k10));
  if (x <= Amount(17000000))
    return Amount(225000) + nearest(at_rate(x - Amount(1500000), rates::k5));
  return Amount(1000000);
}

}  // namespace

void CALC990(int file, Form990Results& results) {
  Form990Results& c = results;
  const auto f = [file](std::int32_t field) { return field_amount(file, field); };
  const auto filled = [file](std::int32_t field) { return field_filled(file, field); };
  const auto exactly = [file](std::int32_t field, std::string_view letter) {
    return field_text(file, field) == letter;
  };
  // F(r) + F(r + 2) + F(r + 3) of each row.
  const auto three_amounts = [&](const auto& rows) {
    Amount total;
    for (const std::int32_t r : rows) total += f(r) + f(r + 2) + f(r + 3);
    return total;
  };

  // Single-column expense lines.
  c(362) = filled(47) ? f(47) : f(48);
  c(361) = c(362) - f(49);
  c(363) = filled(50) ? f(50) : f(51);
  c(364) = filled(52) ? f(52) : f(53);

  // Functional expenses: a row's total field, or the sum of its three columns when it is blank.
  for (std::int32_t k = 0; k < kExpenseRows; ++k) {
    const std::int32_t t = expense_row_field(k);
    c(14 + k) = filled(t) ? f(t) : sum(file, {t + 1, t + 2, t + 3});
  }
  c(365) = filled(74) ? f(74) : f(75);
  c(30) = filled(121) ? f(121) : sum(file, {123, 125, 127});
  c(31) = filled(129) ? f(129) : sum(file, {131, 133, 135});
  Amount expenses = c(362) + c(363) + c(364) + c(365);
  for (std::int32_t i = 14; i <= 31; ++i) expenses += c(i);
  c(32) = expenses;

  // The column totals take every row's columns, whether or not its total field was used.
  for (std::int32_t k = 0; k < kExpenseRows; ++k) {
    const std::int32_t t = expense_row_field(k);
    c(33) += f(t + 1);
    c(34) += f(t + 2);
    c(35) += f(t + 3);
  }
  c(33) += sum(file, {123, 131, 48, 51, 53});
  c(34) += sum(file, {125, 133});
  c(35) += sum(file, {127, 135, 75});
  c(36) = sum(file, {146, 152, 158, 164, 167});

  // Balance sheet: the net pairs, total assets, liabilities and net assets (beginning of year in
  // C(47), C(49), C(51), C(53); end of year in C(48), C(50), C(52), C(54)).
  c(37) = f(170) - f(171);
  c(38) = f(189) - f(190);
  c(39) = f(172) - f(173);
  c(40) = f(191) - f(192);
  c(41) = f(176) - f(177);
  c(42) = f(196) - f(197);
  c(43) = f(181) - f(182);
  c(44) = f(202) - f(203);
  c(45) = f(184) - f(185);
  c(46) = f(206) - f(207);
  c(47) = sum(file, {168, 169, 174, 175, 178, 179, 180, 183, 186}) + c(37) + c(39) + c(41) + c(43) +
          c(45);
  c(48) = sum(file, {187, 188, 193, 194, 198, 199, 201, 205, 209}) + c(38) + c(40) + c(42) + c(44) +
          c(46);
  c(49) = sum_every(file, 210, 1, 7);
  c(51) = sum_every(file, 217, 1, 8);
  c(50) = sum(file, {225, 226, 228, 229, 231, 233, 235});
  c(52) = sum(file, {236, 237, 238, 239, 241, 242, 243, 244});
  c(53) = c(49) + c(51);
  c(54) = c(50) + c(52);

  // The three columns over the 22 rows of three amounts.
  const auto columns = [&](const auto& rows) {
    for (const std::int32_t r : rows) {
      c(55) += f(r);
      c(56) += f(r + 2);
      c(57) += f(r + 3);
    }
  };
  columns(kFirstGroup);
  columns(kSecondGroup);
  columns(kThirdGroup);
  c(58) = c(55) + c(56) + c(57);

  // Revenue.
  c(1) = sum(file, {27, 28, 29});
  c(360) = c(1) - f(30);
  c(2) = three_amounts(kFirstGroup) + f(345) + f(347) + f(348);
  c(3) = f(34) - f(35);
  c(4) = f(38) - f(39);
  c(5) = f(40) - f(41);
  c(6) = c(4) + c(5);
  c(7) = f(42) - f(44);
  c(8) = f(45) - f(46);
  c(333) = three_amounts(kThirdGroup);
  c(9) = c(1) + c(2) + sum(file, {31, 32, 33}) + c(3) + f(37) + c(6) + c(7) + c(8) + c(333);

  // Expenses and the excess or deficit for the year, then the other changes in net assets.
  c(10) = sum(file, {520, 524, 528});
  c(11) = c(10) + c(32);
  c(12) = c(9) - c(11);
  c(13) = c(52) - c(51) - c(12);

  // Schedule A four-year support: row totals in C(59) to C(66), year columns in C(67) to C(70),
  // each less row 2 in C(72) to C(75) and one per cent of each in C(77) to C(80).
  for (std::int32_t j = 0; j < kSupportRows; ++j)
    c(59 + j) = sum_every(file, support_row_field(j), 1, 4);
  for (std::int32_t y = 0; y < 4; ++y) {
    for (std::int32_t j = 0; j < kSupportRows; ++j) c(67 + y) += f(support_row_field(j) + y);
    c(72 + y) = c(67 + y) - f(661 + y);
    c(77 + y) = nearest(at_rate(c(67 + y), rates::k1));
  }
  for (std::int32_t j = 0; j < kSupportRows; ++j) c(71) += c(59 + j);
  c(76) = c(71) - c(61);
  if (exactly(641, "X") || exactly(642, "X") || exactly(643, "X"))
    c(81) = nearest(at_rate(c(76), rates::k2));
  if (!exactly(686, "Y")) c(142) = f(687);

  // Two further four-column schedules.
  for (std::int32_t r = 828; r <= 848; r += 5)
    for (std::int32_t col = 0; col < 4; ++col) c(82 + col) += f(r + col);
  for (std::int32_t r = 853; r <= 888; r += 5)
    for (std::int32_t col = 0; col < 4; ++col) c(86 + col) += f(r + col);

  // Section 501(h) lobbying: column (a) the affiliated group, (b) the organisation.
  c(90) = f(719) + f(721);
  c(91) = f(720) + f(722);
  c(92) = c(90) + f(723);
  c(93) = c(91) + f(724);
  c(94) = lobbying_nontaxable(c(92));
  c(95) = lobbying_nontaxable(c(93));
  c(96) = nearest(at_rate(c(94), rates::k25));
  c(97) = nearest(at_rate(c(95), rates::k25));
  c(98) = at_least_zero(f(719) - c(96));
  c(99) = at_least_zero(f(720) - c(97));
  c(100) = at_least_zero(c(90) - c(94));
  c(101) = at_least_zero(c(91) - c(95));
  const bool group = exactly(717, "Y");
  c(102) = group ? c(94) : c(95);
  c(104) = group ? c(90) : c(91);
  c(105) = group ? c(96) : c(97);
  c(107) = group ? f(719) : f(720);
  c(337) = f(725) + c(102) + f(726) + f(727);
  c(338) = f(728) + c(104) + f(729) + f(730);
  c(339) = f(731) + c(105) + f(732) + f(733);
  c(340) = f(734) + c(107) + f(735) + f(736);
  c(103) = nearest(at_rate(c(337), rates::k150));
  c(106) = nearest(at_rate(c(339), rates::k150));

  c(108) = sum_every(file, 740, 2, 6);

  CALC990T(file, results);
  CALC990B(file, results);
}

}  // namespace ts
