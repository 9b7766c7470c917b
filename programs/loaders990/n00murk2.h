// N00MURK2, the second Form 990-family page loader: Forms 2758, 2220 (with Form 990-PF and with
// Form 990-T), 8822, 4562 with the depreciation schedules, and 7004.
#pragma once

#include <span>

#include "statements/page_loader/page_loader.h"

namespace ts {

// The loader's form codes in the order they are compared, each with the pages it fills; the
// depreciation schedules ("DEPRE") are served on every page.
std::span<const FormArm> n00murk2_forms();

// CHANNEL := 1, the page's arm, then the forms renderer "Dravolin.exe", whatever the form's
// loader number (a state form included). Does not return.
void N00MURK2_main();

}  // namespace ts
