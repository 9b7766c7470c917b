// Form 4562 page 2: Part V, listed property and the vehicles, and Part VI, amortization, of the
// copy's record, by each loader's rules.
#include <string>

#include "calc/shared/shared.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

constexpr int kVehicles = 6;

// The first vehicle's miles: "#######," (eight characters, right-aligned), empty for 0.
std::string formatted_miles(int input) {
  const std::string text = format_using("#######,", val_amount(TRIM(input_field(input))));
  return TRIM(text) == "0" ? std::string() : text;
}

// Part V, Section B: the six vehicle columns, each of four miles fields (60 + j, 66 + j, 72 + j,
// 78 + j) and three yes/no pairs from field 84 + 2j, from input fields 134 + 7j on.
void vehicle_columns(VehicleColumns columns) {
  const bool formatted = columns == VehicleColumns::formatted;
  if (formatted && INSTR(input_field(183), "AUTO") > 0) {
    put_field(60, "See");
    put_field(66, "Attchd");
    return;
  }
  for (int j = 0; j < kVehicles; ++j) {
    const int c = 60 + j;
    const int b = 134 + 7 * j;
    const int y = 84 + 2 * j;
    if (formatted && j == 0) {
      put_field(c, formatted_miles(b));
      put_field(c + 6, formatted_miles(b + 1));
    } else {
      put_field(c, formatted ? TRIM(input_field(b)) : input_text(b));
      put_field(c + 6, input_text(b + 1));
    }
    put_field(c + 12, input_text(b + 2));
    put_field(c + 18, input_text(b + 3));
    const std::string miles =
        concat({print_field(c), print_field(c + 6), print_field(c + 12), print_field(c + 18)});
    if (TRIM(miles).empty()) continue;  // no vehicle in this column
    for (int k = 0; k < 3; ++k)
      XBOXYES(input_field(b + 4 + k), static_cast<std::int16_t>(y + 12 * k),
              static_cast<std::int16_t>(y + 12 * k + 1));
  }
}

void fill_page2(const Form4562Rules& rules) {
  const std::string used = input_field(68);
  if (begins_with(used, 'Y'))
    mark_field(3);
  else if (begins_with(used, 'N'))
    mark_field(4);
  // The answer follows field 3 as it stands, which may have been loaded as "X".
  if (print_field(3) == "X") XBOXYES(input_field(69), 5, 6);
  copy_inputs(7, 57, 63);
  Amount listed;
  for (const int n : {14, 23, 32, 41, 49, 57}) listed += val_amount(print_field(n));
  put_field(58, decimal_text(listed));
  put_field(59, sum_text(rules.sums, {print_field(15), print_field(24), print_field(33)}));
  vehicle_columns(rules.vehicles);
  for (int q = 0; q < 5; ++q) {
    const std::string answer = input_field(176 + q);
    if (ISYES(answer) != 0)
      mark_field(120 + 2 * q);
    else if (begins_with(answer, 'N'))
      mark_field(121 + 2 * q);
  }
  copy_inputs(130, 142, -9);
  put_field(143, sum_text(rules.sums, {print_field(135), print_field(141), print_field(142)}));
}

// None of fields 3 to 143 holds, trimmed, a text other than "" and "0" (compared with "0"
// trimmed or as it stands).
bool nothing_to_print(bool trimmed_zero) {
  for (int n = 3; n <= 143; ++n) {
    const std::string text = TRIM(print_field(n));
    if (!text.empty() && (trimmed_zero ? text : print_field(n)) != "0") return false;
  }
  return true;
}

}  // namespace

void form4562_page2(const Form4562Rules& rules) {
  StateBlock& s = state();
  if (!depreciation_file_exists()) {
    s.PAGEMARK = -1;
  } else {
    DepreciationInputRecord record(rules.values);
    if (rules.read_record(record))
      fill_page2(rules);
    else
      s.PAGEMARK = -1;
    record.close();
    s.DEPRVALS.erase();
  }
  if (nothing_to_print(rules.trimmed_zero)) s.PAGEMARK = -1;  // the page has nothing to print
  if (rules.ein_field) put_field(2, INDASH(TRIM(s.TVD(2)), "E"));
}

}  // namespace ts
