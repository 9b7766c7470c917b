// Filling a text out to a width with a pad character (the first character of the pad text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// The text trimmed of blanks on both ends, right-justified in width pad characters; a longer
// text keeps its last width characters; a blank text gives the pad field alone.
std::string PADLEFT(std::string_view text, std::string_view pad, std::int16_t width);

// The text without trailing blanks and NULs, left-justified in width pad characters; a longer
// text keeps its first width characters; a blank text gives the pad field alone; otherwise a
// width below 1 returns the text unchanged.
std::string PADRIGHT(std::string_view text, std::string_view pad, std::int16_t width);

}  // namespace ts
