// The transfer of one client of last year's data directory into the current year's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ts {

// The client's new ID: new_id when it is not empty, else "40" + old_id from its third
// character on (the year prefix replaced).
std::string transfer_new_id(std::string_view old_id, std::string_view new_id);

// XFERCLIENT: carries the client old_id of from_dir into to_dir (both ending in "\") under
// transfer_new_id(old_id, new_id); the new ID when the client was transferred, none otherwise.
// Until the per-client transfer lands nothing is written and every client counts as
// transferred.
std::optional<std::string> XFERCLIENT(std::string_view from_dir, std::string_view to_dir,
                                      std::string_view old_id, std::string_view new_id);

}  // namespace ts
