// ERRWAIT: beeps, shows a message centred on `row` (column 40 - LEN / 2, halves to even) in
// REVATTR, waits up to `seconds` for a key and returns it in `key` (the run time's key text; empty
// when none came), then draws the double rule over the message in FRAMEATTR.
#pragma once

#include <string>
#include <string_view>

namespace ts {

void ERRWAIT(std::string_view message, int row, std::string& key, int seconds);

}  // namespace ts
