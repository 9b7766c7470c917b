#include "common/centre.h"

namespace ts {

int centred_column(int centre, std::size_t length) {
  // Twice the exact column is a whole number; an odd one is a half, which goes to the even
  // neighbour.
  const long long twice = 2LL * centre - static_cast<long long>(length);
  if (twice % 2 == 0) return static_cast<int>(twice / 2);
  const long long below = (twice - 1) / 2;  // exact: twice - 1 is even
  return static_cast<int>(below % 2 == 0 ? below : below + 1);
}

}  // namespace ts
