#include <cmath>
#include <string>

#include "common/text_format.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

// "z#" for a blank amount; otherwise "z", one "#" per character of the trimmed amount text, one
// more per separator it may need and one spare, then ",." (thousands separators, no decimals).
std::string amount_picture(std::string_view amount) {
  if (BLANKTEST(amount)) return "z#";
  const auto length = static_cast<double>(TRIM(amount).size());
  const auto separators = static_cast<std::size_t>(std::lround((length + 1) / 3));
  return concat({"z", std::string(static_cast<std::size_t>(length) + separators + 1, '#'), ",."});
}

}  // namespace

std::string AMTATCOL(std::string_view text, std::string_view amount, std::int16_t column) {
  const std::string t = TRIM(text);
  const std::string a = TRIM(format_using(amount_picture(amount), val_amount(amount)));
  const int room = column - static_cast<int>(a.size());
  if (room > 0) return PADRIGHT(t, " ", static_cast<std::int16_t>(room)) + a;
  return t + LEFTTEXT(a, column);
}

}  // namespace ts
