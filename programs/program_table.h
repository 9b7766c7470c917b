// The programs of the system, by name: the one place where a main program is made known.
#pragma once

#include "platform/runner.h"

namespace ts {

void register_programs(ProgramRegistry& registry);

}  // namespace ts
