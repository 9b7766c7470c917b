/*
 * Makes a state's letter from a template by filling in the state's code and name and setting each
 * line to a fixed width. Without a template nothing is written and the target stays.
 */
#include <string>
#include <vector>

#include "common/name_format.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr std::size_t kStateLine = 65;

}  // namespace

void TRANSTCPY(std::string_view templ, std::string_view target, std::string_view statecode) {
  const std::string tag = concat({"{", statecode.substr(0, 2), "}"});
  const std::string name = STATENAM(statecode);
  if (!file_exists(templ)) return;
  std::vector<std::string> lines = read_letter_lines(templ);
  for (std::string& line : lines) {
    for (std::size_t at = line.find("{??}"); at != std::string::npos;
         at = line.find("{??}", at + tag.size()))
      line.replace(at, tag.size(), tag);
    // Only the first "{XX}" of a line becomes the state name.
    if (const std::size_t at = line.find("{XX}"); at != std::string::npos)
      line = line.substr(0, at) + name + RTRIM(line.substr(at + 4));
    line = fixed_width(line, kStateLine);
  }
  if (file_exists(target)) FILEDELETE(target);
  write_letter_lines(target, lines);
}

}  // namespace ts
