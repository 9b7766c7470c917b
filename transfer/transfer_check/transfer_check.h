// The check of the marked clients and the destination before a transfer run: return types
// without a field-mapping table are dropped, clashes with existing clients (and with the other
// clients of the same run) are resolved, and the directories are confirmed with F10.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "transfer/client_directory/client_directory.h"

namespace ts {

// The field-mapping table of a return type: "QRXPY" + type + TAXYEAR + ".DAT" in the current
// directory (the check and the transfer name the same file).
std::string mapping_table_name(char type);

// Whether an ID may go into a path: seven digits (year prefix and client number) and a
// return-type letter C, S, P, F, N or B.
bool valid_client_id(std::string_view id);

// XFERCHECK: for each marked row in order: an ID that is not valid is unmarked with a message;
// a type without its mapping table is unmarked with the "UnABLE TO TRANSFER" box; when the new
// ID (the standard "40" + the ID from its third character) names an existing file of to_dir or
// an ID already taken by an earlier row of this run, the clash prompt on screen "PRIOR3" asks:
// R a new ID (digits only; its file and this run's IDs must be free; list(i, 2) := the new ID),
// S skip (unmark), E leave (result := -1 at once), C replace. Then the box with both
// directories: F10 confirms, any other key sets result := -1. from_dir and to_dir end in "\".
void XFERCHECK(std::int16_t& result, std::string_view from_dir, std::string_view to_dir,
               ClientMarks& marks, ClientList& list);

}  // namespace ts
