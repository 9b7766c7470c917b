#include "programs/platform_setup.h"

#include <filesystem>

namespace ts {

std::string configure_platform(const CommandLine& line) {
  for (const auto& [letter, folder] : line.drives) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      return std::string("--drive ") + letter + ": no folder " + folder;
    }
  }
  if (line.keys_file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*line.keys_file, ec)) {
      return "--keys-file: cannot read " + *line.keys_file;
    }
  }
  // The file, screen and keyboard services take their settings here as they come in.
  return {};
}

std::vector<StateSection> platform_state_sections() {
  return {};
}

std::string finish_platform(const CommandLine& line) {
  (void)line;
  return {};
}

}  // namespace ts
