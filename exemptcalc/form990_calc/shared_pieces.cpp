/*
 * Adds up runs of return fields and forms rounded quotients for the calculations; both quotient
 * functions go through one helper, so a zero divisor and the rounding are treated alike.
 */
#include "exemptcalc/form990_calc/form990_calc.h"

namespace ts::form990 {

Amount sum(int file, std::initializer_list<std::int32_t> fields) {
  Amount total;
  for (const std::int32_t f : fields) total += field_amount(file, f);
  return total;
}

Amount sum_every(int file, std::int32_t first, std::int32_t step, std::int32_t count) {
  Amount total;
  for (std::int32_t i = 0; i < count; ++i) total += field_amount(file, first + i * step);
  return total;
}

namespace {
Amount scaled_quotient(Amount a, Amount b, double scale, std::int64_t divisor) {
  if (b.is_zero()) return Amount();
  // Rounding comes before the division: 1 over 3 at scale 10000 becomes 3333, then 33.33 after
  // dividing by 100.
  return nearest(a.to_double() / b.to_double() * scale) / Amount(divisor);
}
}  // namespace

Amount pct(Amount a, Amount b) {
  return scaled_quotient(a, b, 10000.0, 100);
}

Amount ratio3(Amount a, Amount b) {
  return scaled_quotient(a, b, 1000.0, 1000);
}

}  // namespace ts::form990
