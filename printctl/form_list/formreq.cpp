/*
 * Turns a form row's trimmed, upper-cased code into a count through the rule function of the
 * build, starting from 0, and gives the records that make up one form instance.
 */
#include "platform/strings.h"
#include "printctl/form_list/form_list.h"

namespace ts {

std::int16_t FORMREQ(PrintBuild build, const FORMMSTR& row) {
  const std::string code = UCASE(TRIM(row.FMCODE));
  std::int16_t count = 0;
  switch (build) {
    case PrintBuild::fkem:
      FEDREQF(code, count);
      break;
    case PrintBuild::bkem:
      FEDREQB(code, count);
      break;
    case PrintBuild::nkem:
      FEDREQN(code, count);
      break;
  }
  return count;
}

std::int16_t records_per_instance(PrintBuild build, const FORMMSTR& row) {
  return build == PrintBuild::fkem && row.FMSLOT == 4 ? 3 : 1;
}

}  // namespace ts
