#include "calc/form1120/form1120.h"
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"

namespace ts {

namespace {

constexpr int kLossYears = 15;
constexpr int kContributionYears = 5;

Amount abs_amount(Amount a) {
  return a < Amount() ? -a : a;
}

// The five totals of a worksheet: amounts with this year's, less used before, available, less
// used this year, carried on with this year's.
struct Totals {
  Amount amounts, used_before, available, used_now, carried;
  void store(int first) const {
    amt(first) = amounts;
    amt(first + 1) = used_before;
    amt(first + 2) = available;
    amt(first + 3) = used_now;
    amt(first + 4) = carried;
  }
};

// A loss worksheet over 15 years of three fields each (loss, used before, used now) six fields
// apart, into the cells available and carried on of each year, two apart. The oldest year
// carries nothing on.
Totals loss_worksheet(int first_field, int first_cell, Amount this_year, Amount carried) {
  Totals t{this_year, {}, {}, {}, carried};
  for (int i = 0; i < kLossYears; ++i) {
    const int f = first_field + 6 * i;
    const int c = first_cell + 2 * i;
    const Amount loss = tvd_abs(f);
    const Amount before = tvd_abs(f + 1);
    const Amount now = tvd_abs(f + 2);
    amt(c) = POSDIFF(loss, before);
    if (i > 0) {
      amt(c + 1) = POSDIFF(amt(c), now);
      t.carried += amt(c + 1);
    }
    t.amounts += loss;
    t.used_before -= before;
    t.available += amt(c);
    t.used_now -= now;
  }
  return t;
}

// The contributions limit of this year and the room it leaves after this year's contributions.
Amount contribution_room() {
  amt(910) = amt(17) - abs_amount(amt(400)) + amt(12);
  amt(911) = field_empty('D', 19) ? percent_of(amt(910), 10) : tvd(19);
  if (amt(911) < Amount()) amt(911) = Amount();
  return amt(911) - POSMIN(tvd(17), amt(911));
}

// A contribution worksheet over 5 years of two fields each (contribution, used before) four
// fields apart, into the cells available, used now and carried on of each year, three apart; the
// room is used up oldest year first.
Totals contribution_worksheet(int first_field, int first_cell, Amount this_year, Amount carried,
                              Amount room) {
  Totals t{this_year, {}, {}, {}, carried};
  for (int i = 0; i < kContributionYears; ++i) {
    const int f = first_field + 4 * i;
    const int c = first_cell + 3 * i;
    const Amount contribution = tvd_abs(f);
    const Amount before = tvd_abs(f + 1);
    amt(c) = POSDIFF(contribution, before);
    amt(c + 1) = POSMIN(amt(c), room);
    room = POSDIFF(room, amt(c + 1));
    if (i > 0) {
      amt(c + 2) = POSDIFF(amt(c), amt(c + 1));
      t.carried += amt(c + 2);
    }
    t.amounts += contribution;
    t.used_before -= before;
    t.available += amt(c);
    t.used_now -= abs_amount(amt(c + 1));
  }
  return t;
}

}  // namespace

void CVORN16() {
  clear_amounts(241, 399);
  const bool this_year = ISYES(field('A', 27)) != 0;

  const Amount before_special = amt(17) - amt(18);
  amt(241) = before_special < Amount() ? -before_special : Amount();
  amt(242) = this_year ? amt(241) : Amount();
  loss_worksheet(577, 243, amt(241), amt(242)).store(273);
  amt(401) = abs_amount(amt(276));

  const Amount amt_income = amt(241) - tvd(283) + amt(537);
  amt(278) = amt_income < Amount() ? -amt_income : Amount();
  amt(279) = this_year ? amt(278) : Amount();
  loss_worksheet(580, 280, amt(278), amt(279)).store(310);

  const Amount room = contribution_room();
  amt(315) = POSDIFF(tvd(17), amt(911));
  amt(316) = amt(315);
  contribution_worksheet(557, 317, amt(315), amt(316), room).store(332);

  // The minimum tax worksheet starts again from the whole room.
  const Amount amt_room = contribution_room();
  amt(337) = tvd(284) + amt(315);
  amt(338) = amt(337);
  contribution_worksheet(559, 339, amt(337), amt(338), amt_room).store(354);
}

}  // namespace ts
