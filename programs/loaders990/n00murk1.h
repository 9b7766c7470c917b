// N00MURK1, the first Form 990-family page loader: Forms 990, 990-PF, 990-T and 990EZ,
// Schedule A, the cover pages and the estimated-tax vouchers.
#pragma once

#include <span>

#include "statements/page_loader/page_loader.h"

namespace ts {

// The loader's form codes in the order they are compared, each with the pages it fills.
std::span<const FormArm> n00murk1_forms();

void N00MURK1_main();

}  // namespace ts
