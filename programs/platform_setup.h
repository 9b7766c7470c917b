// Configuring the platform services from the command line, and the parts of their state that
// the state file keeps between invocations.
#pragma once

#include <string>
#include <vector>

#include "platform/state_file.h"
#include "programs/command_line.h"

namespace ts {

// Resets the services and applies the options; returns a message when an option cannot be
// used (a folder that does not exist, an unreadable key file), else "".
std::string configure_platform(const CommandLine& line);

// The services' sections of the state file ("$files", "$screen", "$keys").
std::vector<StateSection> platform_state_sections();

// After the run: the final screen dumps the options ask for; returns a message on failure.
std::string finish_platform(const CommandLine& line);

}  // namespace ts
