/*
 * Takes 40 % of the wages plus a further entered credit and, for type C only, limits the sum by
 * the tax; CALC3800 counts the unlimited sum, AMOUNTS(686), among its credits.
 */
#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "platform/number_text.h"

namespace ts {

namespace {

struct JobsBases {
  char type;
  int w;     // TVD(w) the wages, TVD(w + 1) the further credit
  int a;     // the first cell
  int last;  // the last cell cleared
};

constexpr JobsBases kBases[] = {{'C', 360, 685, 696}, {'S', 195, 534, 535}, {'P', 311, 284, 285}};

}  // namespace

void CALC5884() {
  const JobsBases* found = row_for_return_type(kBases);
  if (found == nullptr) return;
  const JobsBases& b = *found;
  const int a = b.a;
  clear_amounts(a, b.last);
  amt(a) = round_whole(Amount::from_double(VAL(field('D', b.w)) * 0.4));
  amt(a + 1) = tvd(b.w + 1) + amt(a);
  // Types S and P have just two cells, so going on would write past their range; a C return
  // without credit leaves the rest cleared.
  if (b.type != 'C' || amt(a + 1) <= Amount()) return;

  amt(a + 2) = amt(55);
  amt(a + 3) = amt(737);
  amt(a + 4) = credits_against_tax(amt(a + 3));
  amt(a + 5) = POSDIFF(amt(a + 2), amt(a + 4));
  amt(a + 6) = amt(461);
  limit_by_tax(a + 7, amt(a + 5), amt(a + 6), amt(a + 1));
}

}  // namespace ts
