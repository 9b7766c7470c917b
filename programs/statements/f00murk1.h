// F00MURK1, the first Form 1041 page loader: Form 1041, its Schedules K-1 and J, the
// estimated-tax vouchers, Form 1041-T and the cover pages.
#pragma once

#include <span>

#include "statements/page_loader/page_loader.h"

namespace ts {

// The loader's form codes in the order they are compared, each with the pages it fills.
std::span<const FormArm> f00murk1_forms();

void F00MURK1_main();

}  // namespace ts
