// The contents of the return data file RETDATA, built from the shared state block.
#pragma once

#include <string>

#include "common/state_block.h"

namespace ts {

// Re-creates RETHEAD with slots 0 to 20 and fills the slots that the return type names.
void fill_return_header(StateBlock& s);

// The bytes of RETDATA: RETHEAD(1..20), the form-list flags, the screen flags, TVLAST(1..8),
// the typed values, then the amount cells AMOUNTS(1..N) up to the last non-zero cell (none when
// `with_amounts` is false). RETHEAD and TVLAST must be filled.
std::string return_data_text(const StateBlock& s, bool with_amounts);

// The bytes of SPSDATA: AMOUNTS2(1..upper bound), one number a line.
std::string second_amounts_text(const StateBlock& s);

}  // namespace ts
