/*
 * Keeps the part of an item before character 251: "DOE", 251, "J" yields "DOE".
 */
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {

std::string prior_year_name(std::string_view item) {
  const std::size_t mark = item.find(static_cast<char>(251));
  if (mark == std::string_view::npos || mark == 0) return std::string(item);
  return std::string(item.substr(0, mark));
}

}  // namespace ts
