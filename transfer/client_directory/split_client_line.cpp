/*
 * Cuts a line with one lambda, called in column order, that shares a moving start.
 */
#include "transfer/client_directory/client_directory.h"

namespace ts {

ClientLine split_client_line(std::string_view line) {
  std::size_t start = 0;
  const auto column = [&] {
    const std::size_t star = line.find('*', start);
    // The start stays, so "40A*Smith" gives "Smith" as both name and third.
    if (star == std::string_view::npos) return std::string(line.substr(start));
    std::string text(line.substr(start, star - start));
    start = star + 1;
    return text;
  };
  ClientLine out;
  out.id = column();
  out.name = column();
  out.third = column();
  return out;
}

}  // namespace ts
