/*
 * Leaves the whole layout of the number to decimal_text.
 */
#include "loaders990/second_loader/second_loader.h"
#include "platform/number_text.h"

namespace ts {

std::string plain_number(Amount value) {
  return decimal_text(value);
}

}  // namespace ts
