// The run-time module's number pictures (PRINT USING).
//
// A numeric picture is an optional literal prefix, one number field and a literal suffix
// ("###%", "#########, "). The field is an optional leading "z", then "#" digit positions with
// "," anywhere before the point asking for thousands separators (each "," is one more position),
// then an optional "." with "#" decimal places after it ("#########,.", "#.####", "###.##").
// A value that fits comes out exactly as wide as the picture, right-aligned in the field; one that
// does not fit comes out in full, "%" in front, with the suffix after it. A minus sign takes one
// position.
//
// Choices where the run time's documents give no rule:
// - Rounding to the field's decimals takes halves away from zero (2.5 in "#" is "3", -2.5 is
//   "-3"); a value that rounds to zero shows no minus sign.
// - A value below 1 shows a 0 before the point when the field has a digit position for it
//   ("#.##" gives "0.50"); the 0 is dropped when only that makes the value fit ("-.50").
// - A leading "z" is one more digit position and suppresses zero: a value that rounds to zero
//   fills the field with blanks ("z###,." of 0 is six blanks). That is what lets a blank amount
//   placed at a column add nothing but padding.
//
// Text pictures: "\" n blanks "\" shows a text left-justified in n + 2 characters, cut to that
// width; "!" shows its first character; "&" the whole text.
// A picture without a field is run-time error 5 (illegal function call).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

std::string format_using(std::string_view picture, Amount value);
std::string format_using(std::string_view picture, double value);
std::string format_using_integer(std::string_view picture, std::int64_t value);
template <std::integral I>
std::string format_using(std::string_view picture, I value) {
  return format_using_integer(picture, static_cast<std::int64_t>(value));
}

std::string format_using_text(std::string_view picture, std::string_view text);

}  // namespace ts
