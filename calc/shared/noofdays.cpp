#include <cstdint>
#include <string>

#include "calc/shared/shared.h"
#include "common/dates.h"

namespace ts {

std::int16_t NOOFDAYS(std::int32_t from, std::int32_t to, std::string_view first_date,
                      std::string_view last_date) {
  if (from == 0 || to == 0) return 0;
  std::string first(first_date), last(last_date);
  const std::int32_t d1 = DAYSERIAL(first);
  const std::int32_t d2 = DAYSERIAL(last);
  if (to < d1 || from > d2) return 0;
  const std::int32_t start = from >= d1 ? from : d1;
  const std::int32_t end = to > d2 ? d2 : to;
  // The count keeps the low 16 bits; the callers' periods are a few hundred days at most.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(end - start));
}

}  // namespace ts
