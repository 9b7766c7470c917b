// The small text routines that lay out fields (PADSTR, ZFILL, STRIPZER, ASCIIZ): filling a text
// out to a width, a number as a zero-filled text, leading zeros removed, and a NUL-terminated
// copy for the operating system's file services. All are pure functions of their arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// Filling a text out to a width with a pad character (the first character of the pad text); no
// pad character where one is needed is the run time's error 5.
//
// The text trimmed of blanks on both ends, right-justified in width pad characters; a longer
// text keeps its last width characters; a blank text gives the pad field alone.
std::string PADLEFT(std::string_view text, std::string_view pad, std::int16_t width);

// The text without trailing blanks and NULs, left-justified in width pad characters; a longer
// text keeps its first width characters; a blank text gives the pad field alone; otherwise a
// width below 1 returns the text unchanged.
std::string PADRIGHT(std::string_view text, std::string_view pad, std::int16_t width);

// The value's decimal text filled with "0" on the left to width characters; a longer text keeps
// its last width characters (100 in width 2 gives "00"); a negative value that fits comes back
// unfilled. MMDDYY dates are built from such fields.
std::string ZFILL(Amount value, std::int16_t width);

// The text without its leading "0" characters; only zeros give the empty text. Blanks stay.
std::string STRIPZER(std::string_view text);

// The text followed by the character of code 0; a text that already holds one gives the empty
// text.
std::string ASCIIZ(std::string_view text);

}  // namespace ts
