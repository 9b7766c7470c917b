// The upper half of code page 437 (bytes 128-255) as Unicode characters, for texts that leave
// the system as UTF-8 (the state file).
#pragma once

#include <cstdint>
#include <optional>

namespace ts {

// The character of byte 128-255; bytes below 128 map to themselves.
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte of a character: itself below 128, its code page 437 byte above; nullopt when the
// character is not in the code page.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

}  // namespace ts
