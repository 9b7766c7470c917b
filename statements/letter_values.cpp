// SVORN15 and PVORN10.
#include "statements/letter_values.h"

#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/print_values/print_values.h"
#include "statements/page_loader.h"

namespace ts {

namespace {

// The default year end of a Form 1120S return without one, as the release fixed it.
constexpr std::string_view kShareholderYearEnd = "123193";

std::int32_t serial_of(std::string text) {
  return DAYSERIAL(text);
}

// Elements 15 (the due date) and 16 (the year end); `extended` is the due date of an extension
// (empty: none).
void due_and_year_end(std::string_view default_year_end, int months, bool extension,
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
  if (WEEKDAYNO(d) == 7) d += 2;
  if (WEEKDAYNO(d) == 1) d += 1;
  s.PRTNUMS(15) = Amount(d);
  s.PRTNUMS(16) = Amount(end);
}

}  // namespace

void SVORN15() {
  StateBlock& s = state();
  auto& v = s.PRTNUMS;
  v.redim(Bounds(0, 21));
  const int cells[] = {13, 13, 16, 24};
  for (int i = 0; i < 4; ++i) v(2 + i) = s.AMOUNTS(cells[i]);
  v(6) = val_amount(s.TVD(33));
  v(7) = s.AMOUNTS(22);
  v(12) = s.AMOUNTS(21);
  v(13) = s.AMOUNTS(17);
  v(14) = s.AMOUNTS(23);
  v(21) = s.AMOUNTS(20);
  due_and_year_end(kShareholderYearEnd, 3, is_yes(s.TVA(90)), 9, RTRIM(s.TVC(131)));
}

void PVORN10() {
  StateBlock& s = state();
  s.PRTNUMS.redim(Bounds(0, 20));
  s.PRTNUMS(2) = s.AMOUNTS(12);
  s.PRTNUMS(3) = s.AMOUNTS(12);
  due_and_year_end("1231" + s.TAXYEAR, 4, is_yes(s.TVA(2)), 7, {});
}

}  // namespace ts
