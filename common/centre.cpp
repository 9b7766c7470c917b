/*
 * Computes the start column that centres a text on a row.
 */
#include "common/centre.h"

#include "platform/integers.h"

namespace ts {

int centred_column(int centre, std::size_t length) {
  // About column 40, length 5 gives 37.5 and so 38; length 7 gives 36.5 and so 36.
  return CINT(centre - static_cast<double>(length) / 2);
}

}  // namespace ts
