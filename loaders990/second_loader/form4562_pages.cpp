// Form 4562 pages 1 and 2 of the Form 990 family: one copy per record of the input file.
#include <string>

#include "common/calc_helpers.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

Amount field_value(int n) {
  return val_amount(print_field(n));
}

bool read_record(DepreciationInputRecord& record) {
  read_copy_record(record);
  return true;
}

std::string name_line() {
  return TRIM(state().TVH(90));
}

// Part I, lines 1 to 4 (fields 3 to 6), when the file holds exactly one record: the return's
// identification number, the cost of Section 179 property (amount cell 301), its excess over
// 200,000 and the dollar limit of 17,500 less that excess.
void section179_election(std::int32_t records) {
  if (records != 1) return;
  StateBlock& s = state();
  put_field(3, INDASH(TRIM(s.TVD(2)), "E"));
  put_field(4, plain_number(s.AMOUNTS(301)));
  put_field(5, plain_number(POSDIFF(field_value(4), Amount(200000))));
  put_field(6, plain_number(POSDIFF(Amount(17500), field_value(5))));
}

// Part I, lines 5 and 7 to 10 (fields 15 and 17 to 19): the tentative deduction, the business
// income limit (input field 10, else amount cell 305), the deduction, and the carryover (input
// field 11, else amount cell 297 when the file holds exactly one record).
void section179_limits(std::int32_t records) {
  StateBlock& s = state();
  put_field(15, plain_number(POSMIN(field_value(6), field_value(14))));
  const std::string limit = input_field(10);
  put_field(17, begins_with(limit, ' ') ? plain_number(s.AMOUNTS(305)) : limit);
  put_field(18, plain_number(POSMIN(field_value(15) + field_value(16), field_value(17))));
  const std::string carryover = input_field(11);
  if (!begins_with(carryover, ' '))
    put_field(19, RTRIM(carryover));
  else
    put_field(19, records == 1 ? plain_number(s.AMOUNTS(297)) : std::string());
}

constexpr std::int16_t kTotalFields[] = {18, 24, 29, 34, 39, 44, 49, 52, 55, 58,
                                         62, 66, 69, 72, 73, 74, 75, 76, 77};

// "See" and "Attach" as written refer to an attachment.
constexpr Form4562Rules kExemptRules{
    .values = DepreciationInputRecord::Values::kept,
    .read_record = read_record,
    .title = name_line,
    .election = section179_election,
    .limits = section179_limits,
    .sums = SumPrecision::amount,
    .dates = {{51, 42, "See", false},
              {54, 45, "Attach", false},
              {57, 48, "See", false},
              {60, 51, "Attach", false}},
    .trimmed_dates = true,
    .total_fields = kTotalFields,
    .vehicles = VehicleColumns::formatted,
    .trimmed_zero = true,
    .ein_field = true,
};

}  // namespace

void form990_4562_page1() {
  form4562_page1(kExemptRules);
}

void form990_4562_page2() {
  form4562_page2(kExemptRules);
}

}  // namespace ts
