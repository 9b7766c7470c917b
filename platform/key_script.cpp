/*
 * Translates between key notation and key values in both directions. The parser walks the text
 * once, hands the inside of each brace token to token_item and decodes the other characters from
 * UTF-8 into code page 437 bytes. It stops at the first fault and leaves the items read so far
 * beside the error text. The formatter goes the other way and uses the same table of names.
 */
#include "platform/key_script.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/cp437.h"
#include "platform/strings.h"

namespace ts {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// The parser searches this table by name, the formatter by key. Alt-F10 needs an entry of its own
// because the Alt- rule in token_item takes a single letter only.
constexpr std::array<NamedKey, 27> kNamed = {{
    {"Enter", Key::ch(keys::kEnter)},
    {"Esc", Key::ch(keys::kEsc)},
    {"Tab", Key::ch(keys::kTab)},
    {"Backspace", Key::ch(keys::kBackspace)},
    {"Space", Key::ch(' ')},
    {"Shift-Tab", Key::ext(scan::kShiftTab)},
    {"Up", Key::ext(scan::kUp)},
    {"Down", Key::ext(scan::kDown)},
    {"Left", Key::ext(scan::kLeft)},
    {"Right", Key::ext(scan::kRight)},
    {"PgUp", Key::ext(scan::kPgUp)},
    {"PgDn", Key::ext(scan::kPgDn)},
    {"Home", Key::ext(scan::kHome)},
    {"End", Key::ext(scan::kEnd)},
    {"Ins", Key::ext(scan::kIns)},
    {"Del", Key::ext(scan::kDel)},
    {"F1", Key::ext(scan::kF1)},
    {"F2", Key::ext(scan::kF2)},
    {"F3", Key::ext(scan::kF3)},
    {"F4", Key::ext(scan::kF4)},
    {"F5", Key::ext(scan::kF5)},
    {"F6", Key::ext(scan::kF6)},
    {"F7", Key::ext(scan::kF7)},
    {"F8", Key::ext(scan::kF8)},
    {"F9", Key::ext(scan::kF9)},
    {"F10", Key::ext(scan::kF10)},
    {"Alt-F10", Key::ext(scan::kAltF10)},
}};

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool starts_with_name(std::string_view token, std::string_view prefix) {
  return token.size() >= prefix.size() && same_name(token.substr(0, prefix.size()), prefix);
}

std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  // from_chars accepts a leading minus but no plus sign or blank. The end check refuses what
  // follows the digits, so "12x" gives nothing, as does an empty text.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> seconds_of(std::string_view text) {
  // Digits with an optional decimal part, read without locale.
  double value = 0;
  // Zero until the point is seen, then the weight of the last decimal: in "2.5" the point sets it
  // to 1 and the 5 adds 5 * 0.1.
  double scale = 0;
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        scale /= 10;
        value += (c - '0') * scale;
      }
    } else {
      return std::nullopt;
    }
  }
  return value;
}

// A day at most: longer waits mean nothing to a run and would not fit the tick count.
constexpr double kLongestWait = 86400;

// Tries the fixed names first, then the patterns by prefix. An unknown name and a number out of
// range both give nothing; the caller picks the message.
std::optional<ScriptItem> token_item(std::string_view token) {
  for (const NamedKey& k : kNamed)
    if (same_name(token, k.name)) return ScriptItem{ScriptItem::Kind::kKey, k.key, 0};
  if (token.size() == 5 && starts_with_name(token, "Alt-")) {
    // alt_letter gives 0 for a character that is no letter, so {Alt-1} falls through to the end
    // and is refused.
    if (auto s = scan::alt_letter(token[4]))
      return ScriptItem{ScriptItem::Kind::kKey, Key::ext(s), 0};
  }
  if (token.size() == 6 && starts_with_name(token, "Ctrl-")) {
    const char c = lower(token[5]);
    // Control codes count from 1: {Ctrl-C} gives 'c' - 'a' + 1 = 3.
    if (c >= 'a' && c <= 'z')
      return ScriptItem{ScriptItem::Kind::kKey, Key::ch(static_cast<std::uint8_t>(c - 'a' + 1)), 0};
  }
  const bool is_char = starts_with_name(token, "Char ");
  if (is_char || starts_with_name(token, "Scan ")) {
    auto n = whole_number(token.substr(5));
    // Checked before the cast to a byte, which would turn 256 into 0.
    if (!n || *n < 0 || *n > 255) return std::nullopt;
    const auto code = static_cast<std::uint8_t>(*n);
    return ScriptItem{ScriptItem::Kind::kKey, is_char ? Key::ch(code) : Key::ext(code), 0};
  }
  if (starts_with_name(token, "Wait ")) {
    auto s = seconds_of(token.substr(5));
    if (!s || *s > kLongestWait) return std::nullopt;
    return ScriptItem{ScriptItem::Kind::kWait, Key{}, *s};
  }
  return std::nullopt;
}

}  // namespace

ParsedScript parse_key_script(std::string_view text) {
  ParsedScript out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Tested ahead of the next push, so the list never grows past the limit.
    if (out.items.size() >= kMaxScriptItems) {
      out.error = "more than " + std::to_string(kMaxScriptItems) + " keys";
      return out;
    }
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c == '{') {
      // Must come before the search for a closing brace, or "{{" would be taken for the start of a
      // token.
      if (i + 1 < text.size() && text[i + 1] == '{') {
        out.items.push_back({ScriptItem::Kind::kKey, Key::ch('{'), 0});
        i += 2;
        continue;
      }
      const std::size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos) {
        out.error = "unclosed key token at offset " + std::to_string(i);
        return out;
      }
      const std::string_view token = text.substr(i + 1, close - i - 1);
      auto item = token_item(token);
      if (!item) {
        // Reads the token again only to choose the message: a wait whose seconds are well formed
        // can have failed only for its length.
        const auto wait =
            starts_with_name(token, "Wait ") ? seconds_of(token.substr(5)) : std::nullopt;
        out.error = wait ? concat({"{", token, "} waits longer than a day (86400 seconds)"})
                         : concat({"unknown key token {", token, "}"});
        return out;
      }
      out.items.push_back(*item);
      i = close + 1;
      continue;
    }
    // The decoded length moves the index, so a character of several bytes gives one key. Bytes
    // that do not decode and characters outside the code page end in the same error.
    auto ch = decode_utf8(text.substr(i));
    std::optional<std::uint8_t> byte;
    if (ch) byte = cp437_from_code_point(ch->code_point);
    if (!byte) {
      out.error = "character without a code page 437 byte at offset " + std::to_string(i);
      return out;
    }
    out.items.push_back({ScriptItem::Kind::kKey, Key::ch(*byte), 0});
    i += ch->length;
  }
  return out;
}

std::string format_key_script(std::span<const Key> keys) {
  std::string out;
  for (const Key& k : keys) {
    const NamedKey* named = nullptr;
    for (const NamedKey& n : kNamed)
      if (n.key == k && n.name != "Space") named = &n;
    if (named) {
      out.append("{").append(named->name).append("}");
    } else if (k.extended) {
      char letter = 0;
      // Searches the letters for the one with this scan code: 32 gives {Alt-D}. A code without a
      // letter is written as {Scan N}.
      for (char c = 'A'; c <= 'Z'; ++c)
        if (scan::alt_letter(c) == k.code) letter = c;
      if (letter != 0)
        out.append("{Alt-").append(1, letter).append("}");
      else
        out.append("{Scan ").append(std::to_string(k.code)).append("}");
    } else if (k.code == '{') {
      out += "{{";
    } else if (k.code >= 1 && k.code <= 26) {
      out += std::string("{Ctrl-") + static_cast<char>('A' + k.code - 1) + "}";
    } else if ((k.code >= 32 && k.code < 127) || k.code >= 128) {
      append_utf8(out, cp437_glyph(k.code));
    } else {
      // Codes 0, 28 to 31 and 127 end up here: they have neither a name nor a Ctrl letter.
      out.append("{Char ").append(std::to_string(k.code)).append("}");
    }
  }
  return out;
}

}  // namespace ts
