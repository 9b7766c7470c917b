// Centring on a screen row: the start column of a text of `length` characters centred about
// column `centre`, i.e. centre - length / 2 rounded to the nearest whole number with halves
// going to the even number (the run time's CINT).
#pragma once

#include <cstddef>

namespace ts {

int centred_column(int centre, std::size_t length);

}  // namespace ts
