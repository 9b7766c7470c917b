#include <string>

#include "exemptcalc/path_check/path_check.h"
#include "platform/file_services.h"
#include "platform/strings.h"

namespace ts {

std::int16_t PATHOK(std::string& path) {
  std::string p = TRIM(path);
  const std::size_t n = p.size();
  if (n == 0) return -1;

  if ((n == 2 || n == 3) && p[1] == ':' && p[0] >= 'A' && p[0] <= 'Z' && (n == 2 || p[2] == '\\'))
    return probe_drive(p[0]) ? -1 : 0;

  if (p.ends_with('\\')) {
    p.pop_back();
    path = p;
  }
  if (p.empty() || !dir_exists(p)) return 0;

  // Each name between two separators, and the last one, holds at most 8 characters (positions
  // count from 1; c is the separator before the name, 0 at the start).
  const auto position = [&](char ch, std::size_t from) -> long {
    const std::size_t at = p.find(ch, from);
    return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
  };
  long c = position(':', 0);
  long b = position('\\', 0);
  while (b != 0) {
    if (b - c - 1 > 8) return 0;
    c = b;
    b = position('\\', static_cast<std::size_t>(b));
  }
  return static_cast<long>(p.size()) - c > 8 ? 0 : -1;
}

}  // namespace ts
