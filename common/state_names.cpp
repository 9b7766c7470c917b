/*
 * Translates state codes to names from one constant table, which callers can either list whole or
 * search by code. Codes are unique but names are not, because several aliases share a name.
 */
#include <array>

#include "common/name_format.h"

namespace ts {

namespace {

// The size is 51 rows with the District of Columbia, three territories and four aliases. It must
// change with the rows: one row too many does not compile, one too few leaves an empty entry at
// the end.
constexpr std::array<StateName, 58> kStates{{
    {"AL", "Alabama"},
    {"AK", "Alaska"},
    {"AZ", "Arizona"},
    {"AR", "Arkansas"},
    {"CA", "California"},
    {"CO", "Colorado"},
    {"CT", "Connecticut"},
    {"DE", "Delaware"},
    {"DC", "District of Columbia"},
    {"FL", "Florida"},
    {"GA", "Georgia"},
    {"HI", "Hawaii"},
    {"ID", "Idaho"},
    {"IL", "Illinois"},
    {"IN", "Indiana"},
    {"IA", "Iowa"},
    {"KS", "Kansas"},
    {"KY", "Kentucky"},
    {"LA", "Louisiana"},
    {"ME", "Maine"},
    {"MD", "Maryland"},
    {"MA", "Massachusetts"},
    {"MI", "Michigan"},
    {"MN", "Minnesota"},
    {"MS", "Mississippi"},
    {"MO", "Missouri"},
    {"MT", "Montana"},
    {"NE", "Nebraska"},
    {"NV", "Nevada"},
    {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},
    {"NM", "New Mexico"},
    {"NY", "New York"},
    {"NC", "North Carolina"},
    {"ND", "North Dakota"},
    {"OH", "Ohio"},
    {"OK", "Oklahoma"},
    {"OR", "Oregon"},
    {"PA", "Pennsylvania"},
    {"RI", "Rhode Island"},
    {"SC", "South Carolina"},
    {"SD", "South Dakota"},
    {"TN", "Tennessee"},
    {"TX", "Texas"},
    {"UT", "Utah"},
    {"VT", "Vermont"},
    {"VA", "Virginia"},
    {"WA", "Washington"},
    {"WV", "West Virginia"},
    {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
    {"GU", "Guam"},
    {"VI", "Virgin Islands"},
    {"PR", "Puerto Rico"},
    // Aliases of the suite's state parts.
    {"NX", "New Jersey"},
    {"N2", "New Jersey"},
    {"N3", "New Jersey"},
    {"O2", "Ohio"},
}};

}  // namespace

// The span views static storage and stays valid for the whole run. A list built from it shows New
// Jersey four times and Ohio twice.
std::span<const StateName> state_names() {
  return kStates;
}

std::string STATENAM(std::string_view code) {
  for (const StateName& s : kStates)
    if (s.code == code) return std::string(s.name);
  // An unknown code gives this text, not an error or an empty text.
  return "State not found";
}

}  // namespace ts
