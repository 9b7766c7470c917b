// A NUL-terminated copy of a text for the operating system's file services.
#pragma once

#include <string>
#include <string_view>

namespace ts {

// The text followed by the character of code 0; a text that already holds one gives the empty
// text.
std::string ASCIIZ(std::string_view text);

}  // namespace ts
