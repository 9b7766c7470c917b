/*
 * Fills one copy of the page from a depreciation record, then decides whether the page prints at
 * all. PAGEMARK becomes -1 when there is no input file or when fields 3 to 143 hold nothing but
 * blanks and "0". Totals are read back from print fields, so each follows the copies it adds up.
 */
#include "calc/depreciation_input/depreciation_input.h"
#include "calc/shared/shared.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders990/second_loader/depreciation_fields.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

constexpr int kVehicles = 6;

// The first vehicle's miles: "#######," (eight characters, right-aligned), empty for 0.
std::string first_vehicle_miles(int input) {
  const std::string text = format_using("#######,", value_of(TRIM(input_field(input))));
  // A formatted zero would make the column look used in the test on the joined miles fields below.
  return TRIM(text) == "0" ? std::string() : text;
}

// Part V, Section B: the six vehicle columns, each of four miles fields (60 + j, 66 + j, 72 + j,
// 78 + j) and three yes/no pairs from field 84 + 2j, from input fields 134 + 7j on.
void vehicle_columns() {
  StateBlock& s = state();
  // The word may stand anywhere in the input field. The columns then only point to an attachment,
  // and the yes/no boxes stay untouched.
  if (INSTR(input_field(183), "AUTO") > 0) {
    put_field(60, "See");
    put_field(66, "Attchd");
    return;
  }
  for (int j = 0; j < kVehicles; ++j) {
    const int c = 60 + j;
    // For j = 2 the miles come from input fields 148 to 151 and go to fields 62, 68, 74 and 80;
    // the answers 152 to 154 go to the pairs 88/89, 100/101 and 112/113.
    const int b = 134 + 7 * j;
    const int y = 84 + 2 * j;
    if (j == 0) {
      put_field(c, first_vehicle_miles(b));
      put_field(c + 6, first_vehicle_miles(b + 1));
    } else {
      put_field(c, TRIM(input_field(b)));
      put_field(c + 6, RTRIM(input_field(b + 1)));
    }
    put_field(c + 12, RTRIM(input_field(b + 2)));
    put_field(c + 18, RTRIM(input_field(b + 3)));
    // Read back from the print fields, so text already loaded there counts as well.
    const std::string miles =
        concat({s.FLDVAL(c), s.FLDVAL(c + 6), s.FLDVAL(c + 12), s.FLDVAL(c + 18)});
    if (TRIM(miles).empty()) continue;  // no vehicle in this column
    for (int k = 0; k < 3; ++k)
      XBOXYES(input_field(b + 4 + k), static_cast<std::int16_t>(y + 12 * k),
              static_cast<std::int16_t>(y + 12 * k + 1));
  }
}

void fill_from_record() {
  DepreciationInputRecord record(DepreciationInputRecord::Values::kept);
  read_copy_record(record);
  StateBlock& s = state();
  const std::string used = input_field(68);
  if (begins_with(used, 'Y'))
    mark_field(3);
  else if (begins_with(used, 'N'))
    mark_field(4);
  // Tests the field and not the answer, so an "X" that was already in field 3 counts too.
  if (s.FLDVAL(3) == "X") XBOXYES(input_field(69), 5, 6);
  // Input fields 70 to 120, which the two sums below depend on.
  copy_inputs(7, 57, 63);
  put_field(58, plain_number(sum_fields({14, 23, 32, 41, 49, 57})));
  put_field(59, plain_number(sum_fields({15, 24, 33})));
  vehicle_columns();
  for (int q = 0; q < 5; ++q) {
    // The last round, q = 4, reads input field 180 and marks 128 for yes or 129 for no.
    const std::string answer = input_field(176 + q);
    if (ISYES(answer) != 0)
      mark_field(120 + 2 * q);
    else if (begins_with(answer, 'N'))
      mark_field(121 + 2 * q);
  }
  copy_inputs(130, 142, -9);
  put_field(143, plain_number(sum_fields({135, 141, 142})));
  record.close();
  // Nothing may call input_field after this point.
  s.DEPRVALS.erase();
}

}  // namespace

void form990_4562_page2() {
  StateBlock& s = state();
  if (depreciation_file_exists())
    fill_from_record();
  else
    s.PAGEMARK = -1;
  bool prints = false;
  for (int n = 3; n <= 143 && !prints; ++n) {
    const std::string text = TRIM(s.FLDVAL(n));
    prints = !text.empty() && text != "0";
  }
  if (!prints) s.PAGEMARK = -1;  // the page has nothing to print
  // Written after the scan and outside its range, so the identification number alone cannot make
  // the page print.
  put_field(2, INDASH(TRIM(s.TVD(2)), "E"));
}

}  // namespace ts
