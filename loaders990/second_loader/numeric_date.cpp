/*
 * Splits a date by way of its day serial, so "010595", read as 10595, still gives month 1, day 5.
 */
#include "common/dates.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

DateParts numeric_date(std::string_view value) {
  const Amount serial = NUMDATESER(val_amount(value));
  return {CLNG(NUMSERMONTH(serial)), CLNG(NUMSERDAY(serial)), CLNG(NUMSERYEAR(serial))};
}

}  // namespace ts
