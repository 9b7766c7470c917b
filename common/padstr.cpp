/*
 * Both functions settle the blank text first, then cut a text that fills the width, and only then
 * pad.
 */
#include "common/padstr.h"

#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

// count copies of the pad character; no pad character is the run time's error 5.
std::string pad_field(std::string_view pad, std::int64_t count) {
  if (count <= 0) return {};
  // Tested after the count, so an empty pad text is an error only when padding is really needed.
  if (pad.empty()) raise_error(5);
  return std::string(static_cast<std::size_t>(count), pad.front());
}

}  // namespace

std::string PADLEFT(std::string_view text, std::string_view pad, std::int16_t width) {
  if (TRIMRIGHT(text).empty()) return pad_field(pad, width);
  const std::string t = TRIM(text);
  // With width 3 and pad "0", " 7 " gives "007" and "1234" gives "234".
  if (width <= TEXTLEN(t)) return RIGHTTEXT(t, width);
  return pad_field(pad, width - TEXTLEN(t)) + t;
}

std::string PADRIGHT(std::string_view text, std::string_view pad, std::int16_t width) {
  if (TRIMRIGHT(text).empty()) return pad_field(pad, width);
  if (width <= 0) return std::string(text);
  const std::string t = TRIMRIGHT(text);
  if (width <= TEXTLEN(t)) return LEFTTEXT(t, width);
  return t + pad_field(pad, width - TEXTLEN(t));
}

}  // namespace ts
