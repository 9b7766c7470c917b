/*
 * Converts between code page 437 bytes and Unicode, with UTF-8 as the outside form. Outgoing bytes
 * are looked up in kGlyphs and encoded by append_utf8. Incoming text is decoded one sequence at a
 * time, and each code point is searched in a sorted reverse table built from the same glyphs on
 * first need.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ts {

namespace {

constexpr std::array<char32_t, 256> kGlyphs = {
#include "platform/cp437_table.inc"
};

// (code point, byte) pairs of bytes 128-255 and of the glyphs of 1-31 and 127, sorted.
std::array<std::pair<char32_t, std::uint8_t>, 160> make_reverse() {
  // The size must match the loop exactly: 31 low bytes, byte 127 and 128 high bytes make 160
  // entries.
  std::array<std::pair<char32_t, std::uint8_t>, 160> table{};
  std::size_t n = 0;
  for (int b = 1; b < 256; ++b) {
    if (b >= 32 && b < 127) continue;
    table[n++] = {kGlyphs[static_cast<std::size_t>(b)], static_cast<std::uint8_t>(b)};
  }
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace

char32_t cp437_glyph(std::uint8_t byte) {
  return kGlyphs[byte];
}

// Each continuation byte carries six bits, highest first: U+2554 becomes E2 95 94.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) append_utf8(out, cp437_glyph(static_cast<std::uint8_t>(c)));
  return out;
}

std::optional<std::uint8_t> cp437_from_code_point(char32_t cp) {
  // ASCII, control codes included, maps to itself without the table, which holds only the glyph
  // forms of those control bytes.
  if (cp < 0x80) return static_cast<std::uint8_t>(cp);
  static const auto reverse = make_reverse();
  // Byte 0 sorts before any real entry of the same code point, so the search lands on the first
  // match.
  auto it =
      std::lower_bound(reverse.begin(), reverse.end(), std::pair<char32_t, std::uint8_t>{cp, 0});
  if (it == reverse.end() || it->first != cp) return std::nullopt;
  return it->second;
}

// The lead byte fixes the length and gives the top bits; each following byte shifts in six more.
// For E2 95 94 the value goes 2, 0x95, 0x2554, with length 3. A continuation byte in the lead
// position is refused.
std::optional<Utf8Char> decode_utf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead < 0x80) return Utf8Char{lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return Utf8Char{cp, length};
}

// One bad sequence or unmapped character discards the whole result; no partial text is returned.
std::optional<std::string> utf8_to_cp437(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    auto ch = decode_utf8(text);
    if (!ch) return std::nullopt;
    auto byte = cp437_from_code_point(ch->code_point);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    text.remove_prefix(ch->length);
  }
  return out;
}

}  // namespace ts
