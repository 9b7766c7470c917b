// F00MURK2, the second Form 1041 page loader: Schedules C, C-EZ, D, E and F, Schedule A, the
// grantor letter and Forms 2210, 2210-F, 2758, 2848 and 3800.
#pragma once

#include <span>

#include "statements/page_loader/page_loader.h"

namespace ts {

// The loader's form codes in the order they are compared, each with the pages it fills.
std::span<const FormArm> f00murk2_forms();

void F00MURK2_main();

}  // namespace ts
