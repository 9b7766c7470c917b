// R(x * rate): a product with a rate in whole percent, taken to four decimals and rounded to
// whole units (halves up).
#pragma once

#include "platform/amount.h"

namespace ts {

Amount percent_of(Amount x, int percent);

}  // namespace ts
