/*
 * Reads one fixed-length record by number and returns its trimmed text, measuring the file first
 * so that a field past its end comes back empty.
 */
#include <array>
#include <string_view>

#include "exemptcalc/field_access/field_access.h"
#include "platform/dos.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

std::string GETNFLD(int file, std::int32_t field) {
  if (field < 1) raise_error(63, "a field number below 1");
  Dos& d = dos();
  const std::int64_t start = (static_cast<std::int64_t>(field) - 1) * kForm990RecordLength;
  // Field 3 starts at byte 120; in a file of 150 bytes held is 30, so only those characters are
  // used.
  const std::int64_t held = d.lof(file) - start;
  if (held <= 0) return {};
  std::array<char, kForm990RecordLength> record{};
  d.get_record(file, field, record);
  const std::size_t length = held < static_cast<std::int64_t>(record.size())
                                 ? static_cast<std::size_t>(held)
                                 : record.size();
  return TRIM(std::string_view(record.data(), length));
}

}  // namespace ts
