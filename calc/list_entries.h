// The automatic entries that calculation procedures keep in the return's itemised lists.
#pragma once

#include <string_view>

#include "platform/amount.h"

namespace ts {

// Adds the entry with this description to the list, or replaces the amount of the entry with the
// same description (matched without regard to case); an amount of 0 blanks an existing entry and
// adds none. Returns the list's new total.
Amount put_list_entry(int list, std::string_view description, Amount amount);

}  // namespace ts
