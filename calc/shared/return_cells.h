// How the calculation procedures read and write the return in the shared state block: amount
// cells by number and the entered typed values by type letter and index.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// The first letter of RETTYPE, a blank when it is empty.
char return_type();
// The row of a table of bases per return type whose `type` is the return's letter; nullptr for a
// type without a row.
template <class Row, std::size_t N>
const Row* row_for_return_type(const Row (&rows)[N]) {
  const char type = return_type();
  for (const Row& row : rows)
    if (row.type == type) return &row;
  return nullptr;
}

// AMOUNTS(n).
Amount& amt(int n);
// AMOUNTS(first) to AMOUNTS(last) := 0.
void clear_amounts(int first, int last);

// The typed value of type A to H at an index, full width.
std::string field(char type, int index);
void set_field(char type, int index, std::string_view value);

// A field is empty when its first character is a blank.
bool field_empty(char type, int index);
// The numeric value of an entered amount TVD(k) (blank reads as 0).
Amount tvd(int index);
// The sum of the values of TVD(first) to TVD(last).
Amount tvd_sum(int first, int last);
// The difference of two entered amounts TVD(a) - TVD(b), formed on their floating values and
// converted to an amount once.
Amount entered_difference(int a, int b);
// The sum of a few entered amounts less others, formed the same way.
Amount entered_sum(std::initializer_list<int> add, std::initializer_list<int> subtract = {});
// An override: the value of TVD(k) when it is filled in (even with 0), else the computed amount.
Amount entered_or(int index, Amount computed);
// Half of the entered amount TVD(k), halved as a floating value, taken to four decimals and
// rounded to whole units (halves up): 101 gives 51, -101 gives -50.
Amount tvd_half_rounded(int index);
// The absolute value of the entered amount TVD(k).
Amount tvd_abs(int index);
// TVA(k) holds an upper-case "Y".
bool tva_yes(int index);
// The whole-number value of a one-character code TVA(k) (a non-digit reads as 0).
int tva_number(int index);

}  // namespace ts
