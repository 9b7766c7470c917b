// Names, addresses and punctuated numbers for headers, letters and screens: one or two persons'
// names (FULLNAME, FULLNAMS), the client's display name (BIGNAME), the city-state-ZIP line (CSZ),
// dashes and brackets in dates and numbers (INDASH) and a state's name (STATENAM).
//
// Blank means empty or only blanks and NULs; "trimmed" removes blanks on both ends. The name
// routines read PERSONS (2 = two persons file jointly); BIGNAME also reads RETTYPE and the typed
// values.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ts {

// The name line of one or two persons: "John Q. Smith", "John Q. & Mary R. Smith" (one last name,
// or the second one blank), "John Q. Smith & Mary R. Jones". A middle name keeps its letters and
// gains a period; the second person counts only while PERSONS is 2.
std::string FULLNAME(std::string_view first1, std::string_view middle1, std::string_view last1,
                     std::string_view first2, std::string_view middle2, std::string_view last2);

// FULLNAME with suffixes, each right-trimmed and put after ", ": "John Q. Smith, Jr.",
// "John Q., Jr. & Mary R. Smith", "John Q. Smith, Jr. & Mary R. Jones, Sr.". With one shared
// last name the second suffix stands before it.
std::string FULLNAMS(std::string_view first1, std::string_view middle1, std::string_view last1,
                     std::string_view first2, std::string_view middle2, std::string_view last2,
                     std::string_view suffix1, std::string_view suffix2);

// CLIENTNAME and BIGLINES of the current return. BIGLINES becomes 0 to 1, both empty. An
// individual return (RETTYPE "I" or empty) gets the name with suffixes from its name record;
// BIGLINES(1) is that name, or one person's name alone when exactly one of TVA(7) (the second
// person, while PERSONS is 2) and TVA(12) (the first person) begins with "Y". A business return's
// CLIENTNAME is TVH(1), all 73 characters, and BIGLINES stays empty.
void BIGNAME();

// "City, ST  12345-6789": city trimmed, ", " and the state when there is one, two blanks and the
// ZIP punctuated by INDASH kind "Z" when there is one; right-trimmed.
std::string CSZ(std::string_view city, std::string_view state, std::string_view zip);

// The text punctuated by kind (upper-cased): "D" MM/DD/YY, "E" 12-3456789, "P" (123)456-7890
// (at most 10 characters), "S" 123-45-6789, "Z" 12345-6789 (more than 5 characters). A blank text,
// one not starting with a digit, one holding "-", "/", "(" or ")" already, and any other kind
// give the default: the text without trailing blanks and NULs.
std::string INDASH(std::string_view text, std::string_view kind);

// The state's name for its two-letter code, compared exactly ("ny" is not New York); the aliases
// NX, N2, N3 (New Jersey) and O2 (Ohio) included; "State not found" for any other code.
std::string STATENAM(std::string_view code);

struct StateName {
  std::string_view code;
  std::string_view name;
};
// The codes in the order STATENAM tests them, the aliases last (state-code checks use it too).
std::span<const StateName> state_names();

}  // namespace ts
