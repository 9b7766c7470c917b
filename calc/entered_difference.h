// The difference of two entered amounts TVD(a) - TVD(b), formed on their floating values and
// converted to an amount once.
#pragma once

#include "platform/amount.h"

namespace ts {

Amount entered_difference(int a, int b);

}  // namespace ts
