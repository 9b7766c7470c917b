// R(x * rate): a product with a rate in whole percent, rounded to whole units (halves up) from
// its exact value; no four-decimal step comes between the product and the rounding.
#pragma once

#include "platform/amount.h"

namespace ts {

Amount percent_of(Amount x, int percent);

}  // namespace ts
