/*
 * Moves text between the depreciation input fields and the print fields of the shared state.
 * Copies stay text and lose only trailing blanks; the sums turn each field into a number at the
 * moment it is added.
 */
#include "loaders990/second_loader/depreciation_fields.h"

#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

std::string input_field(int n) {
  return state().DEPRVALS(n).str();
}

Amount value_of(std::string_view text) {
  return val_amount(text);
}

void copy_inputs(int first, int last, int offset) {
  // Going from first 7 to last 12 with offset -4 reads input fields 3 to 8.
  for (int k = first; k <= last; ++k) put_field(k, RTRIM(input_field(k + offset)));
}

Amount sum_inputs(std::initializer_list<int> inputs) {
  Amount total;
  for (const int n : inputs) total += value_of(input_field(n));
  return total;
}

Amount sum_fields(std::initializer_list<int> fields) {
  Amount total;
  for (const int n : fields) total += value_of(state().FLDVAL(n));
  return total;
}

}  // namespace ts
