// Code page 437: the PC character set of every text inside the system.
//
//   cp437_glyph(b)        the Unicode code point shown for byte b (0 and 255 show a blank,
//                         1-31 the PC glyphs such as the triangles 16 and 17, 127 the house)
//   cp437_to_utf8(bytes)  a byte string as UTF-8 glyphs (for screen dumps and terminals)
//   utf8_to_cp437(text)   back again: each code point that has a glyph becomes its byte;
//                         std::nullopt when the text holds a code point without one or bad UTF-8
//   cp437_from_code_point(cp)  the byte of one code point, std::nullopt when there is none
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

char32_t cp437_glyph(std::uint8_t byte);
std::string cp437_to_utf8(std::string_view bytes);
void append_utf8(std::string& out, char32_t code_point);
std::optional<std::uint8_t> cp437_from_code_point(char32_t code_point);
std::optional<std::string> utf8_to_cp437(std::string_view text);

// Decodes one UTF-8 sequence at the front of `text`: the code point and its length in bytes;
// std::nullopt for a malformed or truncated sequence.
struct Utf8Char {
  char32_t code_point;
  std::size_t length;
};
std::optional<Utf8Char> decode_utf8(std::string_view text);

}  // namespace ts
