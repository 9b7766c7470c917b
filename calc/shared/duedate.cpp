#include <optional>
#include <string>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/dates.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr int kSaturday = 7;
constexpr int kSunday = 1;

// One return type's due date: the extension flag and the entered extended date (0: none), the
// months after the year end and the day with and without the extension, and the result field.
struct DueRule {
  int flag;
  int entered;
  int extended_months;
  int extended_day;
  int months;
  int day;
  int result;
};

std::optional<DueRule> rule_of(char type) {
  switch (type) {
    case 'C':
      return DueRule{99, 181, 9, 15, 3, 15, 90};
    case 'S':
      return DueRule{90, 131, 9, 15, 3, 15, 76};
    case 'P':
      return DueRule{0, 0, 0, 0, 4, 15, 31};
    case 'F':
      return DueRule{204, 19, 7, 15, 4, 15, 312};
    case 'N':
      // The 11-month extension of TVA(261) comes before the 8-month one of TVA(247).
      if (TRIM(field('A', 261)) == "Y") return DueRule{261, 240, 11, 15, 5, 15, 324};
      return DueRule{247, 177, 8, 15, 5, 15, 324};
    case 'B':
      return DueRule{311, 100, 9, 15, 7, 31, 119};
    default:
      return std::nullopt;
  }
}

}  // namespace

void FIXDAY(std::int16_t& month, std::int16_t& day, std::int16_t& year) {
  std::string date = ZFILL(Amount(month), 2) + ZFILL(Amount(day), 2) + ZFILL(Amount(year), 2);
  if (month == 2 && DATEVALID(date) == 0) {
    if (day > 28) day = year % 4 == 0 ? 29 : 28;
  } else if (DATEVALID(date) == 0 && day > 30) {
    day = 30;
  }
}

void DUEDATE() {
  const std::string& rettype = state().RETTYPE;
  const std::optional<DueRule> rule = rule_of(rettype.empty() ? ' ' : rettype.front());
  if (!rule) return;

  const std::string year_end = field('C', 2);
  const Amount serial = NUMDATESER(val_amount(year_end));
  const int end_month = CINT(NUMSERMONTH(serial));
  const int end_year = CINT(NUMSERYEAR(serial)) - 1900;

  const bool extended = rule->flag != 0 && TRIM(field('A', rule->flag)) == "Y";
  if (extended && !TRIM(field('C', rule->entered)).empty()) {
    set_field('C', rule->result, TRIM(field('C', rule->entered)));
    return;
  }
  // Without a year end there is no due date to build.
  if (BLANKTEST(year_end)) {
    set_field('C', rule->result, "");
    return;
  }

  std::int16_t month = to_int16(end_month + (extended ? rule->extended_months : rule->months));
  std::int16_t year = to_int16(end_year);
  if (month > 12) {
    month = to_int16(month - 12);
    year = to_int16(year + 1);
  }
  std::int16_t day = to_int16(extended ? rule->extended_day : rule->day);
  if (rettype.front() == 'B') FIXDAY(month, day, year);

  // The serial is formed from the four-digit year: the MMDDYY text of a year from 2000 on would
  // be no date, and a two-digit one a date a century early.
  std::int32_t due = CLNG(date_math::serial_of(month, day, 1900 + year));
  if (WEEKDAYNO(due) == kSaturday) due += 2;
  if (WEEKDAYNO(due) == kSunday) due += 1;
  set_field('C', rule->result, SERTODATE(due));
}

}  // namespace ts
