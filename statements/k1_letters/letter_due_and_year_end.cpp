/*
 * Turns a year end and a number of months into a letter's due date, leaving both as day serials in
 * PRTNUMS(15) and PRTNUMS(16). The caller must have dimensioned PRTNUMS. A typed year end replaces
 * the default, and an extension replaces the ordinary due date.
 */
#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "printctl/print_values/print_values.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

std::int32_t serial_of(std::string text) {
  return DAYSERIAL(text);
}

}  // namespace

void letter_due_and_year_end(std::string_view default_year_end, int months, bool extension,
                             int extended_months, std::string_view entered_due) {
  StateBlock& s = state();
  const std::string entered = RTRIM(s.TVC(2));
  const std::string year_end =
      is_filled(s.TVC(2)) && !entered.empty() ? entered : std::string(default_year_end);
  const std::int32_t end = serial_of(year_end);
  std::string due = fifteenth_after(end, months);
  if (extension)
    due = entered_due.empty() ? fifteenth_after(end, extended_months) : TRIM(entered_due);
  std::int32_t d = serial_of(due);
  // Days 7 and 1 both move on to day 2, so a weekend date falls on Monday.
  if (WEEKDAYNO(d) == 7) d += 2;
  if (WEEKDAYNO(d) == 1) d += 1;
  s.PRTNUMS(15) = Amount(d);
  s.PRTNUMS(16) = Amount(end);
}

}  // namespace ts
