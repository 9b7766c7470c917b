// The input fields of the depreciation input record in DEPRVALS, and the sums of the Form 4562
// pages.
#include "common/state_block.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

std::string input_field(int n) {
  return state().DEPRVALS(n).str();
}

std::string input_text(int n) {
  return RTRIM(input_field(n));
}

void copy_inputs(int first, int last, int offset) {
  for (int k = first; k <= last; ++k) put_field(k, input_text(k + offset));
}

std::string sum_text(SumPrecision precision, std::initializer_list<std::string> texts) {
  if (precision == SumPrecision::double_precision) {
    double total = 0;
    for (const std::string& text : texts) total += VAL(text);
    return decimal_text(total);
  }
  Amount total;
  for (const std::string& text : texts) total += val_amount(text);
  return decimal_text(total);
}

}  // namespace ts
