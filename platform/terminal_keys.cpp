/*
 * Decodes one key from the front of a byte buffer and keeps no state between calls; the caller
 * removes the used bytes and calls again. The first byte chooses the path: ESC leads to the CSI,
 * SS3 and Alt forms, ASCII maps directly, and higher bytes go through UTF-8 to code page 437. A
 * result without a key but with a length means skip, while an incomplete one uses nothing and asks
 * for more bytes.
 */
#include "platform/terminal_keys.h"

#include "platform/cp437.h"

namespace ts {

namespace {

constexpr char kEsc = '\x1B';

// The extended key of a function key 1-10 with an xterm modifier (2 Shift, 3 Alt, 5 Ctrl).
std::optional<Key> function_key(int n, int modifier) {
  if (n < 1 || n > 10) return std::nullopt;
  // The base is one below the first code because n starts at 1: Shift-F5 is 83 + 5 = 88. A
  // modifier not listed, such as 6, keeps the plain base.
  int base = scan::kF1 - 1;       // F1-F10: 59-68
  if (modifier == 2) base = 83;   // Shift-F1-F10: 84-93
  if (modifier == 5) base = 93;   // Ctrl-F1-F10: 94-103
  if (modifier == 3) base = 103;  // Alt-F1-F10: 104-113
  return Key::ext(static_cast<std::uint8_t>(base + n));
}

// Serves both CSI and SS3. It gets no modifier, so ESC [ 1 ; 5 A is plain Up.
std::optional<Key> final_letter(char c) {
  switch (c) {
    case 'A':
      return Key::ext(scan::kUp);
    case 'B':
      return Key::ext(scan::kDown);
    case 'C':
      return Key::ext(scan::kRight);
    case 'D':
      return Key::ext(scan::kLeft);
    case 'H':
      return Key::ext(scan::kHome);
    case 'F':
      return Key::ext(scan::kEnd);
    case 'Z':
      return Key::ext(scan::kShiftTab);
    default:
      return std::nullopt;
  }
}

std::optional<Key> tilde_key(int n, int modifier) {
  switch (n) {
    case 1:
    case 7:
      return Key::ext(scan::kHome);
    case 4:
    case 8:
      return Key::ext(scan::kEnd);
    case 2:
      return Key::ext(scan::kIns);
    case 3:
      return Key::ext(scan::kDel);
    case 5:
      return Key::ext(scan::kPgUp);
    case 6:
      return Key::ext(scan::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return function_key(n - 10, modifier);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      // The numbering skips 16: 15 - 10 is F5 and 17 - 11 is F6.
      return function_key(n - 11, modifier);
    default:
      return std::nullopt;
  }
}

// ESC [ params final.
DecodedKey csi(std::string_view b) {
  // ESC [ 15 ; 5 ~ fills these with 15 and 5, which tilde_key turns into Ctrl-F5, code 98.
  int params[2] = {0, 0};
  std::size_t index = 0;  // the parameter being read; a second one is the modifier
  for (std::size_t i = 2; i < b.size(); ++i) {
    const char c = b[i];
    if (c >= '0' && c <= '9') {
      // No digit is added from 1000 on, so a long run of digits cannot overflow the int.
      if (params[index] < 1000) params[index] = params[index] * 10 + (c - '0');
    } else if (c == ';') {
      index = 1;
    } else if (c >= 0x40 && c <= 0x7E) {
      const int modifier = index == 1 ? params[1] : 1;
      std::optional<Key> key;
      if (c == '~') {
        key = tilde_key(params[0], modifier);
      } else if (c >= 'P' && c <= 'S') {
        key = function_key(c - 'P' + 1, modifier);
      } else {
        key = final_letter(c);
      }
      return DecodedKey{key, i + 1, false};
    } else if (c < 0x20 || c > 0x3F) {
      // Byte i is not counted as used and is decoded by itself next. The two tests catch bytes
      // above 0x7F whether char is signed or not.
      return DecodedKey{std::nullopt, i, false};  // not a sequence after all: skip what was read
    }
  }
  return DecodedKey{std::nullopt, 0, true};
}

}  // namespace

DecodedKey decode_terminal_key(std::string_view b) {
  if (b.empty()) return DecodedKey{std::nullopt, 0, true};
  const auto first = static_cast<std::uint8_t>(b[0]);
  if (b[0] == kEsc) {
    if (b.size() < 2) return DecodedKey{std::nullopt, 0, true};
    if (b[1] == '[') return csi(b);
    if (b[1] == 'O') {
      if (b.size() < 3) return DecodedKey{std::nullopt, 0, true};
      if (b[2] >= 'P' && b[2] <= 'S') return DecodedKey{function_key(b[2] - 'P' + 1, 1), 3, false};
      return DecodedKey{final_letter(b[2]), 3, false};
    }
    if (const std::uint8_t s = scan::alt_letter(b[1])) return DecodedKey{Key::ext(s), 2, false};
    // Only ESC is taken; the byte after it is decoded by the next call.
    return DecodedKey{Key::ch(keys::kEsc), 1, false};
  }
  if (first == 127) return DecodedKey{Key::ch(keys::kBackspace), 1, false};
  if (b[0] == '\n') return DecodedKey{Key::ch(keys::kEnter), 1, false};
  // Control codes pass through as their own code, which is how Ctrl-C reaches the caller.
  if (first < 0x80) return DecodedKey{Key::ch(first), 1, false};
  const auto ch = decode_utf8(b);
  if (!ch) {
    // A truncated sequence may still be completed; a bad lead byte never is.
    const bool lead = (first & 0xC0) == 0xC0;
    // The lead byte tells the length: 0xE2 wants 3 bytes. Once that many are present and decoding
    // still fails, one byte is skipped.
    const std::size_t want = (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 4;
    if (lead && b.size() < want) return DecodedKey{std::nullopt, 0, true};
    return DecodedKey{std::nullopt, 1, false};
  }
  const auto byte = cp437_from_code_point(ch->code_point);
  // A character outside code page 437 gives no key, yet its whole length is used.
  return DecodedKey{byte ? std::optional<Key>(Key::ch(*byte)) : std::nullopt, ch->length, false};
}

// Takes one byte from any text that is not empty, so a caller's loop always gets on.
DecodedKey decode_terminal_key_alone(std::string_view b) {
  if (b.empty()) return DecodedKey{};
  if (b[0] == kEsc) return DecodedKey{Key::ch(keys::kEsc), 1, false};
  return DecodedKey{std::nullopt, 1, false};
}

}  // namespace ts
