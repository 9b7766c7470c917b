// The run time's F2 pop-up: a framed note list over the screen.
//
// Shows the entries in a double-framed box of 12 rows by 40 columns in the middle of the screen,
// in attr, with a bar on the current entry. Up, Down, PgUp, PgDn, Home and End move; Enter edits
// the current entry in place (field input, 38 columns); Esc closes the pop-up and puts the screen
// and the cursor back. Edited entries stay in the caller's array (entries are padded or cut to
// 38 characters only while shown).
//
//   F2POPUP(entries, attr)
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ts {

void F2POPUP(std::span<std::string> entries, std::uint8_t attr);

}  // namespace ts
