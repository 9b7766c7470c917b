// Form 4562 pages 1 and 2 of the Form 1041 return: one copy per business activity.
#include <string>

#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// Field 19 is input field 11 as it stands; field 18 the number in field 14 plus (field 16 -
// field 19).
void line_limits(std::int32_t /*records*/) {
  put_field(19, input_text(11));
  put_field(18, decimal_text(VAL(print_field(14)) + (VAL(print_field(16)) - VAL(print_field(19)))));
}

constexpr std::int16_t kTotalFields[] = {18, 25, 30, 35, 40, 45, 50, 53, 56,
                                         59, 63, 67, 70, 73, 74, 75, 76, 77};

// "SEE" in any case stands for a date given elsewhere; "ATTACH" only as written.
constexpr Form4562Rules kFiduciaryRules{
    .values = DepreciationInputRecord::Values::erased,
    .read_record = read_copy_activity,
    .title = activity_title,
    .election = nullptr,
    .limits = line_limits,
    .sums = SumPrecision::double_precision,
    .dates = {{51, 42, "SEE", true},
              {54, 45, "ATTACH", false},
              {57, 48, "SEE", true},
              {60, 51, "ATTACH", false}},
    .trimmed_dates = false,
    .total_fields = kTotalFields,
    .vehicles = VehicleColumns::as_entered,
    .trimmed_zero = false,
    .ein_field = false,
};

}  // namespace

void form4562_page1() {
  form4562_page1(kFiduciaryRules);
}

void form4562_page2() {
  form4562_page2(kFiduciaryRules);
}

}  // namespace ts
