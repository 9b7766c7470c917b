// The diagnostics programs CVETKA, SVETKA and PVETKA: one main over the build of each return
// type.
#pragma once

#include "platform/runner.h"

namespace ts {

void register_diagnostics_programs(ProgramRegistry& registry);

}  // namespace ts
