// MIDQTR: the 40 % test of the last quarter's additions.
#include <string>

#include "common/state_block.h"
#include "depreciation/mid_quarter/mid_quarter.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace {
std::string two_digit(std::int32_t value) {
  std::string text = NUMSTR(value);
  return text.size() < 2 ? "0" + text : text;
}
}  // namespace

char mid_quarter_answer() {
  const std::string& type = state().RETTYPE;
  int index = 0;
  if (type == "I") index = 95;
  if (type == "F") index = 208;
  if (type == "C") index = 138;
  if (type == "S") index = 102;
  if (type == "P") index = 110;
  if (type == "N") index = 265;
  return state().TVA(index).str()[0];
}

std::int32_t yymmdd(std::string_view mmddyy) {
  std::string text(mmddyy.substr(0, 6));
  text.resize(6, ' ');
  return CLNG(VAL(text.substr(4, 2) + text.substr(0, 4)));
}

void MIDQTR(std::int16_t& result) {
  result = 0;
  const std::string before = state().DATE3.str();
  const std::int32_t start = yymmdd(before);
  const std::int32_t end = yymmdd(state().DATE2.str());
  const std::int32_t yy = CLNG(VAL(before.substr(4, 2)));
  const std::string month_day = before.substr(0, 4);
  // A year after the day before the tax year (a year 99 gives 100, beyond every date).
  const std::int32_t full_end = CLNG(VAL(NUMSTR(yy + 1) + month_day));
  if (end > full_end) return;

  // Additions placed after this date, three months before the year's end, came in the last
  // quarter (for a calendar year the day written 0931).
  std::int32_t month = CLNG(VAL(before.substr(0, 2))) - 3;
  std::int32_t year = yy + 1;
  if (month < 1) {
    month += 12;
    year -= 1;
    if (year < 0) year = 99;
  }
  const std::int32_t quarter_start =
      CLNG(VAL(NUMSTR(year) + two_digit(month) + before.substr(2, 2)));

  Amount total;
  Amount last;
  MQBASIS(start, full_end, quarter_start, total, last);
  const char answer = mid_quarter_answer();
  if (answer == ' ' || answer == '1') {
    const Amount ratio = total.is_zero() ? Amount() : last / total;
    if (ratio > Amount::from_raw(4000)) {
      result = -1;
      MQMARK(start, full_end);
    }
  } else if (answer == '3') {
    result = -1;
    MQMARK(start, full_end);
  } else if (answer != '2' && answer != '4') {
    MQMARK(start, full_end);
  }
}

}  // namespace ts
