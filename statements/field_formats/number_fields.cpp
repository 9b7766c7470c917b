// FLDSSN and FLDEIN: identifying numbers punctuated in a page's print values.
#include "common/state_block.h"
#include "platform/strings.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

// A value that may be punctuated: not blank, beginning with a digit, holding no "-".
bool is_plain_number(std::string_view value) {
  return !BLANKTEST(value) && value.front() >= '0' && value.front() <= '9' &&
         value.find('-') == std::string_view::npos;
}

}  // namespace

void FLDSSN(std::int16_t n) {
  std::string& value = state().FLDVAL(n);
  if (is_plain_number(value))
    value = MIDTEXT(value, 1, 3) + "-" + MIDTEXT(value, 4, 2) + "-" + MIDTEXT(value, 6, 4);
}

void FLDEIN(std::int16_t n) {
  std::string& value = state().FLDVAL(n);
  if (is_plain_number(value)) value = MIDTEXT(value, 1, 2) + "-" + MIDTEXT(value, 3, 7);
}

}  // namespace ts
