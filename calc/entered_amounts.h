// Entered amounts as the first passes read them: the value of TVD(k) (a blank text is 0), and
// the difference of two entered amounts, formed on their floating values and converted once.
#pragma once

#include "platform/amount.h"

namespace ts {

Amount entered_amount(int k);
Amount entered_difference(int a, int b);
// TVD(first) + ... + TVD(last).
Amount entered_sum(int first, int last);

}  // namespace ts
