/*
 * Forms the rate as a scaled integer: 25 percent of 1002 is 250.5, rounded to 251.
 */
#include "calc/percent_of.h"

namespace ts {

Amount percent_of(Amount x, int percent) {
  return round_whole(x * Amount::from_raw(percent * (Amount::kScale / 100)));
}

}  // namespace ts
