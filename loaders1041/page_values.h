// The small value rules the Form 1041 supplementary loaders share: a typed value is blank when
// its first character is a blank, and an amount is printed as its decimal text.
#pragma once

#include <string>
#include <string_view>

#include "platform/amount.h"
#include "platform/number_text.h"

namespace ts {

inline bool blank_value(std::string_view value) {
  return value.empty() || value.front() == ' ';
}

// An amount as a print value: its decimal text, a minus sign kept, no leading blank.
inline std::string amount_value(Amount value) {
  return decimal_text(value);
}

}  // namespace ts
