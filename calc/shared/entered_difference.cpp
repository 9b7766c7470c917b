#include "calc/shared/return_cells.h"

#include "platform/number_text.h"

namespace ts {

Amount entered_difference(int a, int b) {
  return Amount::from_double(VAL(field('D', a)) - VAL(field('D', b)));
}

Amount entered_sum(int a, int b) {
  return Amount::from_double(VAL(field('D', a)) + VAL(field('D', b)));
}

}  // namespace ts
