/*
 * Keeps one list of directory names for the whole process. It is filled from the environment on
 * first use, and the setter replaces it whole.
 */
#include <cstdlib>

#include "platform/strings.h"
#include "transfer/paths/paths.h"

namespace ts {
namespace {

constexpr std::size_t kProgramDirectories = 7;

std::vector<std::string> from_environment() {
  std::vector<std::string> names;
  const char* text = std::getenv("TAXSUITE_PROGRAM_DIRS");
  if (text == nullptr) return names;
  std::string_view rest(text);
  while (!rest.empty() && names.size() < kProgramDirectories) {
    const std::size_t end = rest.find(';');
    std::string name = TRIM(rest.substr(0, end));
    // Blank pieces are skipped and do not count towards the limit: "A; ;B" gives A and B.
    if (!name.empty()) names.push_back(std::move(name));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return names;
}

std::vector<std::string>& directories() {
  // Initialised once, so a later change of the environment variable has no effect.
  static std::vector<std::string> names = from_environment();
  return names;
}

}  // namespace

const std::vector<std::string>& program_directories() {
  return directories();
}

void set_program_directories(std::vector<std::string> names) {
  // Names beyond the seventh are dropped from the end.
  if (names.size() > kProgramDirectories) names.resize(kProgramDirectories);
  directories() = std::move(names);
}

}  // namespace ts
