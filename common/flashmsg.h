// FLASHMSG: shows a message on the message line (row 24) between a left- and a right-pointing
// triangle, the message blinking in the highlight colours, the triangles in the normal colours.
// The three texts start at column 39 - LEN / 2 (halves to even); nothing is cleared or restored,
// and the cursor is left hidden where the last print ended. The caller calls FIXLINE when the
// message is to go.
#pragma once

#include <string_view>

namespace ts {

void FLASHMSG(std::string_view message);

}  // namespace ts
