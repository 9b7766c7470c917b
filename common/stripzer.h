// Leading zeros removed from a text.
#pragma once

#include <string>
#include <string_view>

namespace ts {

// The text without its leading "0" characters; only zeros give the empty text. Blanks stay.
std::string STRIPZER(std::string_view text);

}  // namespace ts
