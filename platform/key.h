// A key of the PC keyboard and its three views.
//
// A key is (extended?, code): an ordinary key carries its character code, an extended key (the
// function and cursor keys, Alt-letters) its scan code.
//
//   key_text(k)        the run time's key text: one character, or the character of code 0
//                      followed by the scan code
//   key_code(k)        the helper library's code: the character code, or the negated scan code
//                      (Alt-D -32, Alt-C -46)
//   last_char_code(k)  the code of the last character of the key text, so that an extended key
//                      and the plain character of the same code act alike (Down and "P": 80)
//   key_from_text(t)   a key text back as a key; std::nullopt for "" or a text of another shape
//   last_char_code(t)  the same view of a key text; 0 for ""
//   scan:: constants   the scan codes that the programs name
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

struct Key {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const Key&, const Key&) = default;

  static constexpr Key ch(std::uint8_t c) { return Key{false, c}; }
  static constexpr Key ext(std::uint8_t scan) { return Key{true, scan}; }
};

std::string key_text(Key k);
int key_code(Key k);
int last_char_code(Key k);
std::optional<Key> key_from_text(std::string_view text);
int last_char_code(std::string_view key_text);

namespace scan {
inline constexpr std::uint8_t kShiftTab = 15, kAltQ = 16, kAltW = 17, kAltE = 18, kAltR = 19,
                              kAltT = 20, kAltY = 21, kAltU = 22, kAltI = 23, kAltO = 24,
                              kAltP = 25, kAltA = 30, kAltS = 31, kAltD = 32, kAltF = 33,
                              kAltG = 34, kAltH = 35, kAltJ = 36, kAltK = 37, kAltL = 38,
                              kAltZ = 44, kAltX = 45, kAltC = 46, kAltV = 47, kAltB = 48,
                              kAltN = 49, kAltM = 50, kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62,
                              kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68,
                              kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                              kDown = 80, kPgDn = 81, kIns = 82, kDel = 83, kAltF10 = 113;
// The scan code of Alt and a letter ('A' to 'Z', either case); 0 for any other character.
std::uint8_t alt_letter(char letter);
}  // namespace scan

namespace keys {
inline constexpr std::uint8_t kCtrlC = 3, kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27;
}

}  // namespace ts
