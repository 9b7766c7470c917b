/*
 * Splits pattern and name at their last dot and compares the halves separately; both must match.
 */
#include "platform/wildcard.h"

#include "platform/dos_path.h"

namespace ts {

namespace {
struct NameParts {
  std::string_view base;
  std::string_view ext;
};

NameParts split(std::string_view name) {
  const auto dot = name.rfind('.');
  // A dot in front does not split, so ".ABC" is all base.
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool match_part(std::string_view pattern, std::string_view text) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;
    if (i >= text.size() || !dos_name_equal(pattern.substr(i, 1), text.substr(i, 1))) return false;
  }
  // Without "*" no text may be left over: "AB" does not match "ABC".
  return text.size() <= pattern.size();
}
}  // namespace

bool has_wildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

bool dos_wildcard_match(std::string_view pattern, std::string_view name) {
  const NameParts p = split(pattern);
  const NameParts n = split(name);
  return match_part(p.base, n.base) && match_part(p.ext, n.ext);
}

}  // namespace ts
