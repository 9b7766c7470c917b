/*
 * Looks through FORMTAB from row 1 and returns the first match; the caller's code is right-trimmed
 * in place, as is each table code compared.
 */
#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/strings.h"

namespace ts {

std::int16_t FINDMSTR(std::string& code) {
  code = RTRIM(code);
  const auto& table = state().FORMTAB;
  for (std::int64_t i = 1; i <= table.ubound(); ++i)
    if (RTRIM(table(i).FMCODE) == code) return static_cast<std::int16_t>(i);
  return 0;
}

}  // namespace ts
