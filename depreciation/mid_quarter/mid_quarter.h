// The mid-quarter convention test over the asset file (open as file number 101): when more than
// 40 % of the year's additions (cost less Section 179 expense of the regular set) came in the
// last quarter of the tax year, the additions get the convention letter "M" in their regular set.
// The return's answer to the mid-quarter question decides: " " or "1" the test, "2" the letters
// stay as entered, "3" mid-quarter applies, "4" it does not; any other character clears and marks
// as "3" does but reports 0. Each record is shown on the message line as it is looked at.
//
// Dates are compared as the numbers YYMMDD of the two-digit years, which order correctly only
// within one century.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// MIDQTR: -1 when the mid-quarter convention applies to the tax year (DATE3 the day before it,
// DATE2 its last day) and the additions were marked, else 0. A tax year longer than twelve
// months changes nothing.
void MIDQTR(std::int16_t& result);

// MQBASIS: adds the basis of every addition placed in service after `year_start` and up to
// `year_end` (not real property "R" nor amortisation "M", as stored, and not disposed of after
// its placement) to `total`, and to `last` when placed after `quarter_start`; clears an "M" of
// every such addition's regular convention unless the answer is "2".
void MQBASIS(std::int32_t year_start, std::int32_t year_end, std::int32_t quarter_start,
             Amount& total, Amount& last);

// MQMARK: sets "M" in the regular convention of every addition still held whose regular method
// reads as 1 to 4 and whose convention is blank.
void MQMARK(std::int32_t year_start, std::int32_t year_end);

// The return's answer to the mid-quarter question (TVA at the index of RETTYPE).
char mid_quarter_answer();

// An MMDDYY text as the number YYMMDD.
std::int32_t yymmdd(std::string_view mmddyy);

}  // namespace ts
