// The rounding of the recipient-share routines.
#include <cmath>

#include "platform/amount.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

double four_decimals_half_up(double x) {
  return std::floor(x * 10000.0 + 0.5) / 10000.0;
}

Amount share_round(double x) {
  return round_whole(Amount::from_double(x));
}

}  // namespace ts
