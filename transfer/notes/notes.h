// The notes transfer and the clean-up of numeric texts of last year's return.
#pragma once

#include <string>
#include <string_view>

namespace ts {

// XFERNOTES: last year's notes file (five notes of 15 lines) carried into new_notes, written
// anew as ten notes of 50 lines of 65 characters (500 lines): the old lines fill the first 15
// lines of notes 1 to 5 in order, as far as the old file goes. A carried note with a line that is
// not blank gets the title "Note" + STR(number) in TVG(89 + number); another title is left as it
// was.
void XFERNOTES(std::string_view old_notes, std::string_view new_notes);

// NUMCLEAN: text reduced, in place, to a leading "-" (when it begins with one) followed by its
// digits and points in order; every other character, a "-" inside included, is dropped.
void NUMCLEAN(std::string& text);

}  // namespace ts
