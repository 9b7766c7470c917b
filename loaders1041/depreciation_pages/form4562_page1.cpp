// Form 4562 page 1: Parts I to IV of the copy's record, by each loader's rules.
#include <initializer_list>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "depreciation/vehicles/vehicles.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// The sum of the numbers in the print fields, as an amount.
Amount field_amount_sum(std::span<const std::int16_t> fields) {
  Amount total;
  for (const int n : fields) total += val_amount(print_field(n));
  return total;
}

void date_field(const Form4562Date& date, bool trimmed) {
  // The word test and INDASH both work on this one text, so the trimming rule affects both.
  const std::string text = trimmed ? TRIM(input_field(date.input)) : input_text(date.input);
  if ((date.any_case ? UCASE(TRIM(text)) : text) != date.word)
    put_field(date.field, INDASH(text, "D"));
}

// The order of the steps matters: several sums read print fields, so every field they name must
// have its final text first.
void fill_page1(const Form4562Rules& rules, const DepreciationInputRecord& record) {
  put_field(2, rules.title());
  if (rules.election) rules.election(record.count());
  // The offset is added to the print field number, so field 7 takes input field 3 and field 12
  // input field 8.
  copy_inputs(7, 12, -4);
  put_field(13, sum_text(rules.sums, {input_text(78), input_text(87), input_text(96)}));
  put_field(14, sum_text(rules.sums, {print_field(9), print_field(12), print_field(13)}));
  put_field(16, input_text(9));
  rules.limits(record.count());
  mark_field_when(20, begins_with(input_field(192), 'Y'));
  // This range also puts the raw inputs into date fields such as 51 and 54. date_field later
  // overwrites them, except where the input is the attachment word, which then stays printed as
  // entered.
  copy_inputs(21, 58, -9);
  put_field(59, input_text(50));
  put_field(60, input_text(51));
  for (const Form4562Date& date : rules.dates) date_field(date, rules.trimmed_dates);
  put_field(61, input_text(52));
  put_field(62, input_text(193));
  put_field(63, input_text(53));
  copy_inputs(64, 76, -10);
  Amount listed;
  for (const int k : {77, 86, 95, 104, 112, 120}) listed += val_amount(input_field(k));
  put_field(77, decimal_text(listed));
  // The total comes after field 77 and the limit lines because the rules' list can name them, as
  // the Form 1041 list does with 18 and 77.
  put_field(78, decimal_text(field_amount_sum(rules.total_fields)));
  put_field(79, input_text(67));
  if (INSTR(input_field(183), "AUTO") > 0) VEHSTMT(record.activity(), print_field(2));
}

}  // namespace

void form4562_page1(const Form4562Rules& rules) {
  if (!depreciation_file_exists()) return;
  {
    // The inner block ends the reader's life before the statement channel is closed.
    DepreciationInputRecord record(rules.values);
    if (rules.read_record(record))
      fill_page1(rules, record);
    else
      state().PAGEMARK = -1;
    record.close();
    state().DEPRVALS.erase();
  }
  STMTCLOSE();
}

}  // namespace ts
