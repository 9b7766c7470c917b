// What the Form 4562 pages do with the depreciation input fields (DEPRVALS) and the print fields
// (FLDVAL): copies, sums and picture formats.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/amount.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

// Input field n: DEPRVALS(n), all 40 characters.
std::string input_field(int n);
// The numeric value of a text (leading blanks skipped, reading stops where no number continues,
// an empty text is 0).
Amount value_of(std::string_view text);
// Fields first to last := input fields first + offset to last + offset, right-trimmed.
void copy_inputs(int first, int last, int offset);
// The sum of the values of input fields, and of print fields.
Amount sum_inputs(std::initializer_list<int> inputs);
Amount sum_fields(std::initializer_list<int> fields);

}  // namespace ts
