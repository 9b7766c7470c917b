/*
 * Guarantees a trailing backslash, so callers can append a file name directly.
 */
#include "transfer/paths/paths.h"

namespace ts {

std::string DIRFMT(std::string_view path) {
  std::string out(path);
  if (!out.ends_with('\\')) out += '\\';
  return out;
}

}  // namespace ts
