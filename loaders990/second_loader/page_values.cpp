#include "common/dates.h"
#include "common/state_block.h"
#include "loaders990/page_operations.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

bool first_is(std::string_view value, char c) {
  return answer_of(value) == c;
}

void mark_field(int n) {
  // Through a built string: GCC 12 warns falsely on a literal assigned to an array element.
  state().FLDVAL(n) = std::string(1, 'X');
}

void mark_if_yes(std::string_view answer, int n) {
  if (first_is(answer, 'Y')) mark_field(n);
}

std::string plain_number(Amount value) {
  return decimal_text(value);
}

DateParts numeric_date(std::string_view value) {
  const Amount serial = NUMDATESER(val_amount(value));
  return {CLNG(NUMSERMONTH(serial)), CLNG(NUMSERDAY(serial)), CLNG(NUMSERYEAR(serial))};
}

}  // namespace ts
