// The two tests that read a one-character flag field as true (-1) or false (0). Only the first
// character counts, compared exactly; the results combine with bitwise AND, OR and NOT.
#pragma once

#include <cstdint>
#include <string_view>

namespace ts {

// -1 when the flag begins with "Y" or "1" (upper case only), else 0.
std::int16_t ISYES(std::string_view flag);

// -1 when the value begins with anything but a blank or "0", else 0. An empty text is not set.
std::int16_t ISSET(std::string_view value);

}  // namespace ts
