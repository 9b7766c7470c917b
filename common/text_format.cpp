/*
 * Fits texts and numbers to field widths. The two padding functions trim first and measure the
 * trimmed text, then cut it or fill it through pad_field.
 */
#include "common/text_format.h"

#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

// count copies of the pad character; no pad character is the run time's error 5.
std::string pad_field(std::string_view pad, std::int64_t count) {
  // Tested before the pad, so an empty pad raises the error only when filling is needed; it also
  // keeps a negative count out of the cast below.
  if (count <= 0) return {};
  if (pad.empty()) raise_error(5);
  return std::string(static_cast<std::size_t>(count), pad.front());
}

}  // namespace

std::string PADLEFT(std::string_view text, std::string_view pad, std::int16_t width) {
  if (TRIMRIGHT(text).empty()) return pad_field(pad, width);
  const std::string t = TRIM(text);
  if (width <= TEXTLEN(t)) return RIGHTTEXT(t, width);
  // " 42 " with pad "0" and width 5 is trimmed to "42" and gives "00042".
  return pad_field(pad, width - TEXTLEN(t)) + t;
}

std::string PADRIGHT(std::string_view text, std::string_view pad, std::int16_t width) {
  if (TRIMRIGHT(text).empty()) return pad_field(pad, width);
  if (width <= 0) return std::string(text);
  const std::string t = TRIMRIGHT(text);
  if (width <= TEXTLEN(t)) return LEFTTEXT(t, width);
  return t + pad_field(pad, width - TEXTLEN(t));
}

std::string ZFILL(Amount value, std::int16_t width) {
  const std::string s = decimal_text(value);
  // A negative width counts as 0, since the casts below would turn it into a huge size.
  const long w = width < 0 ? 0 : width;
  if (static_cast<std::size_t>(w) < s.size())
    return s.substr(s.size() - static_cast<std::size_t>(w));
  // Zeros would land before the minus sign: -5 in width 4 stays "-5", not "00-5".
  if (value < Amount()) return s;
  return std::string(static_cast<std::size_t>(w) - s.size(), '0') + s;
}

std::string STRIPZER(std::string_view text) {
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string ASCIIZ(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return {};
  std::string result(text);
  result.push_back('\0');
  return result;
}

}  // namespace ts
