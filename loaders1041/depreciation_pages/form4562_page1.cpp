// Form 4562 page 1: Parts I to IV of the copy's activity.
#include <initializer_list>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "depreciation/vehicles/vehicles.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

double number_sum(std::initializer_list<double> values) {
  double total = 0;
  for (const double v : values) total += v;
  return total;
}

// The sum of the numbers in the print fields, as an amount.
Amount field_amount_sum(std::initializer_list<int> fields) {
  Amount total;
  for (const int n : fields) total += val_amount(print_field(n));
  return total;
}

// A date field: V(k) as MM/DD/YY, unless `keep` says the entry stands as written.
void date_field(int n, int k, bool keep) {
  if (!keep) put_field(n, INDASH(deprval(k), "D"));
}

// V(k) is the word: trimmed and in upper case, or as written with its trailing blanks aside.
bool is_word(int k, std::string_view word, bool any_case) {
  return (any_case ? UCASE(TRIM(deprval(k))) : deprval(k)) == word;
}

void fill_page1(const std::string& code) {
  put_field(2, activity_title());
  for (int n = 7; n <= 12; ++n) put_field(n, deprval(n - 4));
  print_field(13) =
      decimal_text(number_sum({VAL(deprval(78)), VAL(deprval(87)), VAL(deprval(96))}));
  print_field(14) =
      decimal_text(number_sum({VAL(print_field(9)), VAL(print_field(12)), VAL(print_field(13))}));
  put_field(16, deprval(9));
  put_field(19, deprval(11));
  print_field(18) =
      decimal_text(VAL(print_field(14)) + (VAL(print_field(16)) - VAL(print_field(19))));
  if (LEFT(deprval(192), 1) == "Y") mark_field(20);
  for (int n = 21; n <= 58; ++n) put_field(n, deprval(n - 9));
  // "SEE" in any case stands for a date given elsewhere; "ATTACH" only as written.
  date_field(51, 42, is_word(42, "SEE", true));
  date_field(54, 45, is_word(45, "ATTACH", false));
  date_field(57, 48, is_word(48, "SEE", true));
  put_field(60, deprval(51));
  date_field(60, 51, is_word(51, "ATTACH", false));
  put_field(59, deprval(50));
  put_field(61, deprval(52));
  put_field(62, deprval(193));
  put_field(63, deprval(53));
  for (int n = 64; n <= 76; ++n) put_field(n, deprval(n - 10));
  Amount listed;
  for (const int k : {77, 86, 95, 104, 112, 120}) listed += val_amount(deprval(k));
  put_field(77, decimal_text(listed));
  print_field(78) = decimal_text(
      field_amount_sum({18, 25, 30, 35, 40, 45, 50, 53, 56, 59, 63, 67, 70, 73, 74, 75, 76, 77}));
  put_field(79, deprval(67));
  if (INSTR(state().DEPRVALS(183).str(), "AUTO") > 0) VEHSTMT(code, print_field(2));
}

}  // namespace

void form4562_page1() {
  if (!depreciation_file_exists()) return;
  {
    DepreciationInputRecord record(DepreciationInputRecord::Values::erased);
    if (read_copy_activity(record))
      fill_page1(record.activity());
    else
      state().PAGEMARK = -1;
  }
  STMTCLOSE();
}

}  // namespace ts
