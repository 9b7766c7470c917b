/*
 * Fills one copy of the page from one depreciation record. The record is loaded into DEPRVALS, its
 * input fields are copied or summed into print fields, and later lines are computed by reading
 * those print fields back as numbers, so the order of the steps matters. Without a depreciation
 * file the page is left as it was.
 */
#include "calc/depreciation_input/depreciation_input.h"
#include "common/calc_helpers.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "depreciation/vehicles/vehicles.h"
#include "loaders990/second_loader/depreciation_fields.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

Amount field_value(int n) {
  return value_of(state().FLDVAL(n));
}

// Field n := input field `input` as a date MM/DD/YY, unless it holds the word that refers to an
// attachment.
void date_unless(int n, int input, std::string_view word) {
  // The blanks that pad an input field must go before the comparison. When the word is found,
  // field n keeps the text copied into it earlier.
  const std::string text = TRIM(input_field(input));
  if (text != word) put_field(n, INDASH(text, "D"));
}

}  // namespace

void form990_4562_page1() {
  if (!depreciation_file_exists()) return;
  DepreciationInputRecord record(DepreciationInputRecord::Values::kept);
  read_copy_record(record);
  StateBlock& s = state();
  const bool one_record = record.count() == 1;

  // Part I: the Section 179 election.
  put_field(2, TRIM(s.TVH(90)));
  // With several records fields 3 to 6 are not written here, and field 15 below uses whatever
  // field 6 already holds.
  if (one_record) {
    put_field(3, INDASH(TRIM(s.TVD(2)), "E"));
    put_field(4, plain_number(s.AMOUNTS(301)));
    // A cost of 210000 gives 10000 here and then 7500 in field 6.
    put_field(5, plain_number(POSDIFF(field_value(4), Amount(200000))));
    put_field(6, plain_number(POSDIFF(Amount(17500), field_value(5))));
  }
  copy_inputs(7, 12, -4);
  put_field(13, plain_number(sum_inputs({78, 87, 96})));
  put_field(14, plain_number(sum_fields({9, 12, 13})));
  put_field(15, plain_number(POSMIN(field_value(6), field_value(14))));
  put_field(16, RTRIM(input_field(9)));
  const std::string limit = input_field(10);
  // A blank first character counts as no entry, and the return's amount is used instead.
  put_field(17, begins_with(limit, ' ') ? plain_number(s.AMOUNTS(305)) : limit);
  put_field(18, plain_number(POSMIN(field_value(15) + field_value(16), field_value(17))));
  const std::string carryover = input_field(11);
  if (!begins_with(carryover, ' '))
    put_field(19, RTRIM(carryover));
  else
    put_field(19, one_record ? plain_number(s.AMOUNTS(297)) : std::string());
  if (begins_with(input_field(192), 'Y')) mark_field(20);

  // Parts II to V.
  copy_inputs(21, 58, -9);
  // These fields already hold the raw input from the copy above, so the date form has to be
  // written after it.
  date_unless(51, 42, "See");
  date_unless(57, 48, "See");
  date_unless(54, 45, "Attach");
  put_field(59, RTRIM(input_field(50)));
  put_field(60, RTRIM(input_field(51)));
  date_unless(60, 51, "Attach");
  put_field(61, RTRIM(input_field(52)));
  put_field(62, RTRIM(input_field(193)));
  put_field(63, RTRIM(input_field(53)));
  copy_inputs(64, 76, -10);
  put_field(77, plain_number(sum_inputs({77, 86, 95, 104, 112, 120})));
  // Field 77 is one of the addends and must be filled first.
  put_field(78, plain_number(sum_fields(
                    {18, 24, 29, 34, 39, 44, 49, 52, 55, 58, 62, 66, 69, 72, 73, 74, 75, 76, 77})));
  put_field(79, RTRIM(input_field(67)));

  // Needs the input fields still loaded and field 2 already set, so it comes before the erase.
  if (INSTR(input_field(183), "AUTO") > 0) VEHSTMT(record.activity(), s.FLDVAL(2));
  record.close();
  s.DEPRVALS.erase();
  STMTCLOSE();
}

}  // namespace ts
