#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/state_block.h"

namespace ts {

namespace {

// The qualified investments of cells 431 to 440 and their rates in ten-thousandths; a rate of 0
// takes the entry as it stands.
struct Investment {
  int field;
  std::int64_t rate;
};

constexpr Investment kInvestments[] = {
    {193, 1000}, {195, 2000}, {196, 1000}, {197, 1300}, {199, 2500},
    {200, 1000}, {201, 0},    {202, 1000}, {203, 650},  {204, 0},
};

}  // namespace

void CALC3468() {
  if (!state().RETTYPE.starts_with('C')) return;
  clear_amounts(431, 449);

  int cell = 431;
  for (const Investment& x : kInvestments) {
    amt(cell) = x.rate == 0 ? tvd(x.field) : rate_product(tvd(x.field), x.rate);
    amt(441) += amt(cell);
    ++cell;
  }
  amt(442) = amt(55);
  amt(443) = credits_against_tax(amt(737));
  amt(444) = amt(442) - amt(443);
  amt(445) = amt(461);
  limit_by_tax(446, amt(444), amt(445), amt(441));
}

}  // namespace ts
