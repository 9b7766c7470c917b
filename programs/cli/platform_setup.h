// The platform services as one run of the command line sets them up: drives, printers, keys,
// clock, screen dumps, and the terminal when a person runs the programs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/terminal_driver.h"
#include "programs/cli/command_line.h"

namespace ts {

class PlatformSession {
 public:
  // Resets the services and applies the options; nullptr and a message in `error` when an
  // option cannot be used (a folder that does not exist, an unreadable or malformed key script).
  static std::unique_ptr<PlatformSession> start(const CommandLine& line, std::string& error);
  explicit PlatformSession(const CommandLine& line) : line_(line) {}
  ~PlatformSession();
  PlatformSession(const PlatformSession&) = delete;
  PlatformSession& operator=(const PlatformSession&) = delete;

  // After the run: gives the terminal back and writes the final screen dumps the options ask
  // for; returns a message on failure, else "".
  std::string finish();

 private:
  CommandLine line_;
  std::optional<TerminalSession> terminal_;
};

}  // namespace ts
