// XBOXYES and XBOXNOTN: check-box marks in a page's print values.
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

void XBOXYES(std::string_view flag, std::int16_t a, std::int16_t b) {
  const std::int16_t field = begins_with(flag, 'Y') ? a : b;
  mark_field_when(field, field > 0);
}

void XBOXNOTN(std::string_view flag, std::int16_t a, std::int16_t b) {
  const std::int16_t field = begins_with(flag, 'N') ? b : a;
  mark_field_when(field, field > 0);
}

}  // namespace ts
