/*
 * Joins city, state and zip into one address line, adding the state's and zip's separators only
 * when those parts are non-empty.
 */
#include "common/name_format.h"
#include "platform/strings.h"

namespace ts {

std::string CSZ(std::string_view city, std::string_view state, std::string_view zip) {
  std::string r = TRIM(city);
  if (const std::string st = TRIM(state); !st.empty()) r += ", " + st;
  if (const std::string z = TRIM(INDASH(zip, "Z")); !z.empty()) r += "  " + z;
  return RTRIM(r);
}

}  // namespace ts
