/*
 * Turns entered type D values into amounts. Sums add up in double and convert once at the end, so
 * single entries are not rounded to four decimals first.
 */
#include "calc/shared/return_cells.h"

#include "platform/number_text.h"

namespace ts {

Amount entered_difference(int a, int b) {
  return entered_sum({a}, {b});
}

Amount entered_sum(std::initializer_list<int> add, std::initializer_list<int> subtract) {
  double sum = 0;
  for (int k : add) sum += VAL(field('D', k));
  for (int k : subtract) sum -= VAL(field('D', k));
  return Amount::from_double(sum);
}

Amount entered_or(int index, Amount computed) {
  // An entry with a leading blank counts as empty, so the computed amount is taken even if digits
  // follow.
  return field_empty('D', index) ? computed : tvd(index);
}

Amount tvd_half_rounded(int index) {
  return round_whole(Amount::from_double(VAL(field('D', index)) * 0.5));
}

Amount tvd_abs(int index) {
  const Amount value = tvd(index);
  return value < Amount() ? -value : value;
}

}  // namespace ts
