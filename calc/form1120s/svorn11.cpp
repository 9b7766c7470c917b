#include <array>
#include <cstdint>
#include <span>

#include "calc/form1120s/form1120s.h"
#include "calc/shared/return_cells.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace {

constexpr int kItems = 45;
constexpr std::int16_t kShareholderSlot = 2;

// Where a value to be divided comes from: an amount cell or a typed value read by its number.
struct Source {
  char type;  // 'M' for AMOUNTS, else the typed-value letter
  int index;
};

constexpr Source cell(int n) {
  return {'M', n};
}
constexpr Source entered(int k) {
  return {'D', k};
}

constexpr std::array<Source, kItems> kItemSources = {
    cell(34),     cell(35),     cell(36),     entered(78),  entered(79),  entered(80),
    cell(37),     cell(38),     entered(83),  cell(39),     cell(46),     entered(86),
    cell(40),     entered(88),  cell(41),     entered(91),  cell(42),     cell(43),
    entered(94),  cell(612),    cell(613),    cell(614),    cell(615),    entered(99),
    entered(100), entered(101), cell(45),     cell(108),    entered(104), entered(105),
    entered(106), entered(107), entered(108), entered(109), entered(110), entered(111),
    entered(112), entered(113), entered(114), entered(115), entered(116), entered(117),
    entered(118), entered(261), entered(262),
};

constexpr std::array<Source, 9> kFirstGroup = {
    entered(264), entered(266), entered(267), entered(268), entered(270),
    entered(271), entered(272), entered(273), entered(274),
};

// AMOUNTS(919), the twentieth cell, is not filled.
constexpr std::array<Source, 19> kSecondGroup = {
    {{'C', 52},
     {'C', 56},
     {'C', 60},
     {'C', 64},
     cell(406),
     cell(412),
     cell(418),
     cell(424),
     cell(407),
     cell(413),
     cell(419),
     cell(425),
     cell(410),
     cell(416),
     cell(422),
     cell(428),
     cell(429),
     cell(430),
     cell(431)},
};

constexpr std::array<Source, 14> kThirdGroup = {
    entered(411), entered(412), entered(413), entered(414), entered(415),
    entered(416), entered(417), entered(418), entered(419), entered(420),
    entered(421), entered(422), entered(462), entered(423),
};

Amount value_of(Source s) {
  if (s.type == 'M') return amt(s.index);
  return val_amount(field(s.type, s.index));
}

// A further group of cells divided by percentage: AMOUNTS(first + j) are the totals, AMOUNTS(
// share + j) the designated record's share.
struct Group {
  int first;
  int share;
  int cells;
  std::array<Amount, 20> given{};  // the shares of every record but the designated one
};

// INT(x + 0.5) of a product formed as a floating value and converted to an amount first.
Amount share_of(double product) {
  return round_whole(Amount::from_double(product));
}

// A percentage taken to four decimals.
double four_places(double x) {
  return INT(x * 10000 + 0.5) / 10000;
}

// The run's working tables and the return-level values read before the records.
struct Division {
  std::array<Amount, kItems> allocated{};  // shares of all but the designated record, and every
                                           // special allocation
  std::array<Amount, kItems> special{};    // the special allocations
  std::array<bool, kItems> designated_special{};
  std::array<double, kItems> regular{};  // percentage of the records not special for the item
  bool specials = false;
  std::int32_t designated = 0;
};

Amount item(int i) {
  return amt(750 + i);
}

// The record just read has special allocations and one for item i.
bool special_for(int i) {
  return tva_yes(62) && (!field_empty('D', 218 + i) || !field_empty('D', 473 + i));
}

void fill_cells(int first, std::span<const Source> sources) {
  for (std::size_t j = 0; j < sources.size(); ++j)
    amt(first + static_cast<int>(j)) = value_of(sources[j]);
}

// The designated record: TVB(39) rounded to the nearest whole number; record 1 when it is beyond
// the count or rounds below 1 (blank, 0 or negative), so that some record always takes the
// remainder and the shares add up to the totals.
std::int32_t designated_record(std::int32_t count) {
  const double wanted = VAL(field('B', 39));
  if (wanted > count || wanted <= 0.5) return 1;
  return CLNG(wanted);
}

void first_pass(SlotRecords& records, std::int32_t n, Division& div) {
  bool names_copied = false;
  for (std::int32_t k = 1; k <= n; ++k) {
    records.read(k);
    if (tva_yes(62)) {
      div.specials = true;
      amt(1357) = Amount(1);
    }
    if (tva_yes(76) && !names_copied) {
      names_copied = true;
      for (int line = 0; line < 3; ++line) set_field('H', 4 + line, field('H', 19 + line));
      set_field('D', 42, field('D', 210));
    }
  }
}

void special_pass(SlotRecords& records, std::int32_t n, Division& div) {
  for (std::int32_t k = 1; k <= n; ++k) {
    records.read(k);
    if (tva_yes(62)) {
      for (int i = 0; i < kItems; ++i) {
        Amount a;
        if (!field_empty('D', 218 + i)) {
          a = tvd(218 + i);
        } else if (!field_empty('D', 473 + i)) {
          a = share_of(VAL(field('D', 473 + i)) * item(i).to_double() / 100);
        } else {
          continue;
        }
        if (k == div.designated) {
          div.designated_special[i] = true;
          amt(1450 + i) = Amount(1);
        }
        div.allocated[i] += a;
        div.special[i] += a;
        amt(1400 + i) += a;
      }
    }
    const double percentage = VAL(field('D', 283));
    for (int i = 0; i < kItems; ++i)
      if (!special_for(i)) div.regular[i] += percentage;
  }
  for (int i = 0; i < kItems; ++i) {
    div.regular[i] = four_places(div.regular[i]);
    amt(1500 + i) = Amount::from_double(div.regular[i]);
    div.regular[i] /= 100;
  }
}

// The record's share of item i, added to the allocated sum.
void share_item(int i, double f, Division& div) {
  if (div.specials && !div.special[i].is_zero()) {
    // The rest of the item goes to the regular records in proportion to their percentages.
    if (special_for(i) || div.regular[i] == 0) return;
    div.allocated[i] += share_of((item(i) - div.special[i]).to_double() / div.regular[i] * f);
    return;
  }
  if (div.specials && !field_empty('D', 218 + i) && tva_yes(68)) return;
  div.allocated[i] += share_of(item(i).to_double() * f);
}

}  // namespace

void SVORN11() {
  Division div;
  for (int line = 4; line <= 6; ++line) set_field('H', line, "");
  set_field('D', 42, "");

  clear_amounts(750, 851);
  fill_cells(750, kItemSources);
  amt(795) = tvd(263);
  amt(599) = tvd(424);
  amt(600) = tvd(425);
  std::array<Group, 3> groups = {Group{880, 889, 9}, Group{900, 920, 20}, Group{620, 634, 14}};
  clear_amounts(880, 897);
  fill_cells(880, kFirstGroup);
  clear_amounts(900, 938);
  fill_cells(900, kSecondGroup);
  clear_amounts(620, 647);
  fill_cells(620, kThirdGroup);
  clear_amounts(1356, 1700);

  Amount last_share_1;  // the shares of TVD(424) and TVD(425) of all records but the last
  Amount last_share_2;
  if (slot_file_exists(kShareholderSlot)) {
    SlotRecords records(kShareholderSlot);
    const std::int32_t n = records.count();
    amt(797) = Amount(n);
    div.designated = designated_record(n);
    amt(1356) = Amount(div.designated);
    if (tva_yes(77)) amt(1358) = Amount(1);

    first_pass(records, n, div);
    if (div.specials) special_pass(records, n, div);

    for (std::int32_t k = 1; k <= n; ++k) {
      records.read(k);
      const double f = four_places(VAL(field('D', 283))) / 100;
      amt(796) += tvd(283);
      if (k != n) {
        last_share_1 += share_of(amt(599).to_double() * f);
        last_share_2 += share_of(amt(600).to_double() * f);
      }
      // The designated record takes what the others leave.
      if (k == div.designated) continue;
      for (int i = 0; i < kItems; ++i) share_item(i, f, div);
      for (Group& g : groups)
        for (int j = 0; j < g.cells; ++j) g.given[j] += share_of(amt(g.first + j).to_double() * f);
    }
    records.close();
  }

  for (int i = 0; i < kItems; ++i)
    if (!div.designated_special[i]) amt(801 + i) = item(i) - div.allocated[i];
  for (const Group& g : groups)
    for (int j = 0; j < g.cells; ++j) amt(g.share + j) = amt(g.first + j) - g.given[j];
  amt(601) = tvd(424) - last_share_1;
  amt(602) = tvd(425) - last_share_2;
  amt(619) = amt(797);
  if (!field_empty('B', 3)) amt(619) = val_amount(field('B', 3));
}

}  // namespace ts
