// DOS wildcard matching of file names: the name and the extension are matched separately, "?"
// stands for any one character (or none at the end of the part), "*" for the rest of the part.
// "*.*" matches every name, "*" only names without an extension; letters match in either case.
#pragma once

#include <string_view>

namespace ts {

bool has_wildcards(std::string_view name);
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

}  // namespace ts
