// The form availability list: per return type, the codes of the forms that the current release
// cannot print, one per line in RETTYPE + "00Allow.dat" (current directory, no path).
#pragma once

#include <cstdint>
#include <string_view>

namespace ts {

// -1 when the form may be printed, 0 when its code is a line of the list (whole line, exact, no
// trimming). A missing or empty list makes every form printable. With `show` non-zero an
// unavailable form is announced first: a beep and a box (rows 10-17, columns 10-70, reverse
// attribute) naming the form's title, closed by a key or after 4 seconds.
std::int16_t PRTALLOW(std::string_view code, std::string_view title, std::int16_t show);

}  // namespace ts
