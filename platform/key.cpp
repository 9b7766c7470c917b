/*
 * Turns a key into text or a signed number, and a text back into a key. One byte stands for an
 * ordinary key, a zero byte and a code for an extended one, so the two shapes differ in length.
 */
#include "platform/key.h"

namespace ts {

std::string key_text(Key k) {
  if (k.extended) return std::string{'\0', static_cast<char>(k.code)};
  return std::string(1, static_cast<char>(k.code));
}

int key_code(Key k) {
  return k.extended ? -static_cast<int>(k.code) : k.code;
}

int last_char_code(Key k) {
  return k.code;
}

std::optional<Key> key_from_text(std::string_view text) {
  if (text.size() == 1) return Key::ch(static_cast<std::uint8_t>(text[0]));
  if (text.size() == 2 && text[0] == '\0') return Key::ext(static_cast<std::uint8_t>(text[1]));
  return std::nullopt;
}

int last_char_code(std::string_view key_text) {
  return key_text.empty() ? 0 : static_cast<std::uint8_t>(key_text.back());
}

namespace scan {
std::uint8_t alt_letter(char letter) {
  // Scan codes of the letter keys in alphabetical order.
  static constexpr std::uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  // Both cases share one table: 'd' becomes 'D', index 3, which gives 32. The range check below
  // keeps the index within 0 to 25.
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  return kLetters[letter - 'A'];
}
}  // namespace scan

}  // namespace ts
