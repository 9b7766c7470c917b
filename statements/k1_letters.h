// The Schedule K-1 transmittal letter: the client's copy of the K-1 letter (TRANTAB(5, 3)) with
// its merge codes replaced by the return's and the recipient's values, re-flowed to 64 columns
// and written on statement channel 5.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bounded_array.h"

namespace ts {

// Writes the letter of the K-1 copy being printed and leaves CHANNEL at 5. The values come
// first: FEDPREP, then by RETTYPE SVORN15 and K1NUMSS ("S"), PVORN10 and K1NUMSP ("P") or FVORN31
// ("F"). Merge codes are 4 characters starting with "@" (return values, by the merge-code table
// "VIEWCODE." + RETTYPE) or "~" followed by "{" + state code + "}" (the client's state
// information file CLIENTBASE + "." + state + "T"); only the letter's own text is scanned, never
// an inserted value. A missing letter copy, merge-code table or federal letter file skips the
// letter: nothing is written, and the message line names the file.
void K1LETTERS();

// Lines 1 to 50 of a text file into lines(1..50) (0 to 50 re-dimensioned; a line past the end
// is one blank); count := the last line that is not blank (blanks and NULs), unchanged when all
// are.
void READTXT50(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count);

// Block `block` (15 lines, from 1) of a text file into lines(1..15), as READTXT50.
void READTXT15(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count,
               std::int16_t block);

}  // namespace ts
