// STATEOK and the month names of the letters.
#include <array>
#include <string_view>

#include "platform/strings.h"
#include "statements/letter_files.h"

namespace ts {

namespace {

// Searched as one text, so each entry must be two characters with a comma between. The first entry
// is two blanks, so a blank code is accepted.
constexpr std::string_view kStateCodes =
    "  ,AK,AL,AR,AZ,CA,CO,CT,DE,FL,GA,HI,IA,ID,IL,IN,KS,KY,LA,MA,MD,ME,MI,MN,MO,MS,MT,NC,ND,NE,"
    "NH,NJ,NM,NV,NY,OH,OK,OR,PA,RI,SC,SD,TN,TX,UT,VA,VT,WA,WI,WV,WY,AS,DC,GU,MP,VI,PR,NX,N2,O2";

constexpr std::string_view kMonths =
    "January  February March    April    May      June     July     August   September"
    "October  November December ";

}  // namespace

std::int16_t STATEOK(std::string_view code) {
  if (code.size() < 2) return 0;
  const std::string_view pair = code.substr(0, 2);
  // Without this test a pair such as ",A" would be found across two entries.
  if (pair.find(',') != std::string_view::npos) return 0;
  return kStateCodes.find(pair) != std::string_view::npos ? -1 : 0;
}

std::string MONTHNAME(std::int16_t month) {
  if (month < 1 || month > 12) return {};
  // Each name fills nine characters: month 3 starts at offset 18. Changing a name's padding would
  // shift the months after it.
  return RTRIM(kMonths.substr(static_cast<std::size_t>(9 * (month - 1)), 9));
}

std::string MONTHABBR(std::int16_t month) {
  return MONTHNAME(month).substr(0, 3);
}

}  // namespace ts
