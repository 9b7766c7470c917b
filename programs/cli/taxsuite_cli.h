// The `taxsuite` command: everything main() does, on given arguments and streams.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "platform/runner.h"

namespace ts {

// `invoked_as` is the name the binary was started by: a program name means "run that program".
// Returns the exit status. Never throws.
int run_taxsuite(std::string_view invoked_as, std::span<const std::string> args,
                 const ProgramRegistry& registry, std::ostream& out, std::ostream& err);

}  // namespace ts
