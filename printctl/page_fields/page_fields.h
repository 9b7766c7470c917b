// The page fields of every page loader: print field n is FLDVAL(n) of the page in hand, a mark is
// the one-character text "X", and a typed value is filled when its first character is not a
// blank (an empty value reads as a blank).
#pragma once

#include <string>
#include <string_view>

#include "common/state_block.h"
#include "platform/amount.h"
#include "platform/number_text.h"

namespace ts {

// Print field n itself, to read or to change in place.
inline std::string& print_field(int n) {
  return state().FLDVAL(n);
}

// Print field n := the text (built as a string first: GCC 12 warns falsely on a literal assigned
// to an array element).
inline void put_field(int n, std::string_view text) {
  state().FLDVAL(n) = std::string(text);
}

// Print field n := "X".
inline void mark_field(int n) {
  put_field(n, "X");
}

// Print field n := "X" when the condition holds; otherwise the field keeps its value.
inline void mark_field_when(int n, bool condition) {
  if (condition) mark_field(n);
}

// Print fields first to last emptied.
inline void clear_fields(int first, int last) {
  for (int n = first; n <= last; ++n) state().FLDVAL(n).clear();
}

// The first character of a typed value; an empty value reads as a blank.
inline char answer_of(std::string_view value) {
  return value.empty() ? ' ' : value.front();
}

inline bool is_filled(std::string_view value) {
  return answer_of(value) != ' ';
}

// Whether the typed value begins with c.
inline bool begins_with(std::string_view value, char c) {
  return answer_of(value) == c;
}

// "Yes" is the value "Y" exactly.
inline bool is_yes(std::string_view value) {
  return value == "Y";
}

// The numeric value of a typed value, exact to four decimals; 0 when it is not filled.
inline Amount typed_number(std::string_view value) {
  return is_filled(value) ? val_amount(value) : Amount{};
}

}  // namespace ts
