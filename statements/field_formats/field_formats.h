// The field formats: amounts placed at a column, counts of filled typed values, and the check-box
// and identifying-number routines of a page's print values (FLDVAL).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// The text, trimmed, followed by the amount formatted with thousands separators and ending at
// column `column`; the text is padded or cut to the room before the amount. A blank amount text
// adds only the padding. An amount wider than the column keeps its first `column` characters.
std::string AMTATCOL(std::string_view text, std::string_view amount, std::int16_t column);

// The number of filled typed values (first character not a blank) of the array named by type
// ("A" to "H", "SA" to "SH" for the second field set; trailing blanks and case ignored) from first
// to last by step; 0 when condition is not 0 and flag does not begin with "Y". A step of 0
// becomes 1 in the caller's variable. Any other type counts nothing.
std::int16_t CNTFILLED(std::int16_t condition, std::string_view flag, std::string_view type,
                       std::int16_t first, std::int16_t last, std::int16_t& step);

// Check boxes: "X" into print field a when the flag begins with "Y" (XBOXYES) or with anything
// but "N" (XBOXNOTN), into field b otherwise; a field number of 0 or less marks nothing.
void XBOXYES(std::string_view flag, std::int16_t a, std::int16_t b);
void XBOXNOTN(std::string_view flag, std::int16_t a, std::int16_t b);

// Print field n as a social security number XXX-XX-XXXX (FLDSSN) or an employer identification
// number XX-XXXXXXX (FLDEIN), when it is not blank, begins with a digit and holds no "-".
void FLDSSN(std::int16_t n);
void FLDEIN(std::int16_t n);

}  // namespace ts
