// LISTSUM with the choice of reporting a broken chain (LOADLIST has reported it already).
#pragma once

#include <cstdint>

#include "platform/amount.h"

namespace ts {

Amount sum_list(std::int16_t list, std::int16_t column, bool report);

}  // namespace ts
