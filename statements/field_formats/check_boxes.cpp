// XBOXYES and XBOXNOTN: check-box marks in a page's print values.
#include <string>

#include "common/state_block.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

void mark(std::int16_t field) {
  if (field > 0) state().FLDVAL(field) = std::string(1, 'X');
}

}  // namespace

void XBOXYES(std::string_view flag, std::int16_t a, std::int16_t b) {
  mark(!flag.empty() && flag.front() == 'Y' ? a : b);
}

void XBOXNOTN(std::string_view flag, std::int16_t a, std::int16_t b) {
  mark(!flag.empty() && flag.front() == 'N' ? b : a);
}

}  // namespace ts
