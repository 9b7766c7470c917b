// A page that read another slot's records while the caller's own slot was that one gives the
// caller its record back.
#pragma once

#include <cstdint>

namespace ts {

// With FILESLOT back at `slot`: loads the slot's layout, opens its data file and reads its current
// record (FTCURREC) into the typed values again, when that record lies inside the file. The file
// stays open, as the caller had it.
void reread_caller_record(std::int16_t slot);

}  // namespace ts
