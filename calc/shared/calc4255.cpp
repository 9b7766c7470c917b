#include <string>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/dates.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

struct RecaptureBases {
  char type;
  int flag;  // TVA(flag + 2r): "Y" for a recovery-class row r
  int life;  // TVB(life + r): the class life
  int c;     // TVC(c + 4r) to TVC(c + 4r + 3): rate, date in service, cost, date it ceased
  int d;     // TVD(d), TVD(d + 1) added, TVD(d + 2) subtracted
  int a;     // the first cell
  int last;  // the last cell cleared
};

constexpr RecaptureBases kBases[] = {
    {'C', 46, 12, 64, 218, 505, 534},
    {'S', 68, 35, 50, 276, 405, 434},
    {'P', 78, 5, 76, 221, 140, 167},
};

// The fraction of the cost that qualified: 0.8 for recovery-class property placed in service in
// 1983 to 1985, else 1.0; for class-life property by its life.
double applicable_fraction(bool recovery_class, float life, std::string in_service) {
  if (recovery_class) {
    std::string from = "123182";
    std::string to = "010186";
    in_service = RTRIM(in_service);
    const bool valid = DATEVALID(in_service) != 0;
    const std::int32_t day = DAYSERIAL(in_service);
    return valid && day > DAYSERIAL(from) && day < DAYSERIAL(to) ? 0.8 : 1.0;
  }
  if (life < 3) return 0;
  if (life < 5) return 0.3334;
  if (life < 7) return 0.6667;
  return 1.0;
}

// The part of the credit recaptured after `years` full years.
double recapture_fraction(bool recovery_class, float life, std::int32_t years) {
  if (recovery_class) {
    constexpr double kByYear[] = {1.0, 0.8, 0.6, 0.4, 0.2};
    return years >= 0 && years < 5 ? kByYear[years] : 0;
  }
  // By life (3 to 4.99, 5 to 6.99, 7 and more) and years held (0-2, 3-4, 5-6, 7 and more). The
  // life is compared with the bounds as single-precision values; a life below 3, between 4.99 and
  // 5 or between 6.99 and 7 recaptures nothing.
  constexpr double kByLife[3][4] = {{1.0, 0, 0, 0}, {1.0, 0.5, 0, 0}, {1.0, 0.666, 0.333, 0}};
  int row = -1;
  if (life >= 3 && life <= 4.99F) row = 0;
  if (life >= 5 && life <= 6.99F) row = 1;
  if (life >= 7) row = 2;
  if (row < 0) return 0;
  const int column = years <= 2 ? 0 : years <= 4 ? 1 : years <= 6 ? 2 : 3;
  return kByLife[row][column];
}

}  // namespace

void CALC4255() {
  const RecaptureBases* found = row_for_return_type(kBases);
  if (found == nullptr) return;
  const RecaptureBases& b = *found;
  clear_amounts(b.a, b.last);
  for (int r = 0; r < 4; ++r) {
    const bool recovery_class = tva_yes(b.flag + 2 * r);
    const float life = static_cast<float>(VAL(field('B', b.life + r)));
    const int c = b.c + 4 * r;
    const int cell = b.a + 6 * r;
    const double fraction = applicable_fraction(recovery_class, life, field('C', c + 1));
    amt(cell) = Amount::from_double(fraction);
    amt(cell + 1) = round_whole(Amount::from_double(VAL(field('C', c + 2)) * fraction));
    amt(cell + 2) =
        round_whole(Amount::from_double(VAL(field('C', c)) * amt(cell + 1).to_double() / 100));
    // A blank date gives 0 days: the whole credit is recaptured.
    const std::int32_t days = DAYSBETWEEN(LEFT(field('C', c + 1), 6), LEFT(field('C', c + 3), 6));
    const std::int32_t years = days / 365;
    amt(cell + 3) = Amount(years);
    const Amount recaptured = Amount::from_double(recapture_fraction(recovery_class, life, years));
    amt(cell + 5) = round_whole(amt(cell + 2) * recaptured);
    amt(b.a + 24) += amt(cell + 5);
    amt(cell + 4) = recaptured * Amount(100);
  }
  amt(b.a + 25) = entered_sum({b.d, b.d + 1});
  amt(b.a + 26) = amt(b.a + 24) + amt(b.a + 25);
  if (b.type != 'S') {
    amt(b.a + 27) = POSDIFF(amt(b.a + 26), tvd(b.d + 2));
  } else if (tva_yes(93)) {
    amt(b.a + 27) = POSDIFF(amt(b.a + 26), tvd(278));
  } else {
    // The subtraction belongs to the schedule of TVA(93) only: later programs see it blank.
    set_field('D', 278, "");
  }
}

}  // namespace ts
