// The check of the marked clients and the destination before a transfer run.
#pragma once

#include <cstdint>
#include <string_view>

#include "transfer/client_directory/client_directory.h"

namespace ts {

// XFERCHECK: result := -1 when the user refuses or leaves the check; marks of dropped or skipped
// clients are cleared and a chosen new ID goes into column 2. from_dir and to_dir end in "\".
// Until the transfer tables land this check accepts every marked client as it stands.
void XFERCHECK(std::int16_t& result, std::string_view from_dir, std::string_view to_dir,
               ClientMarks& marks, ClientList& list);

}  // namespace ts
