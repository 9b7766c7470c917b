// F00MURK3, the third Form 1041 page loader: TD F 90-22.1, Forms 4562, 4797, 4835, 4952, 6198,
// 6252, 8271, 8582, 8582-CR, 8736, 8800, 8801, 8822 and the depreciation schedules.
#pragma once

#include <span>

#include "statements/page_loader/page_loader.h"

namespace ts {

// The loader's form codes in the order they are compared, each with the pages it fills.
std::span<const FormArm> f00murk3_forms();

void F00MURK3_main();

}  // namespace ts
