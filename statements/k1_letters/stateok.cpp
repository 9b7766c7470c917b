/*
 * Checks a two-letter state code against a fixed list, returning -1 for a match and 0 otherwise.
 */
#include <array>
#include <string_view>

#include "platform/strings.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

namespace {

constexpr std::string_view kStateCodes =
    "  ,AK,AL,AR,AZ,CA,CO,CT,DE,FL,GA,HI,IA,ID,IL,IN,KS,KY,LA,MA,MD,ME,MI,MN,MO,MS,MT,NC,ND,NE,"
    "NH,NJ,NM,NV,NY,OH,OK,OR,PA,RI,SC,SD,TN,TX,UT,VA,VT,WA,WI,WV,WY,AS,DC,GU,MP,VI,PR,NX,N2,O2";

}  // namespace

std::int16_t STATEOK(std::string_view code) {
  if (code.size() < 2) return 0;
  const std::string_view pair = code.substr(0, 2);
  // Without this test a pair such as ",A" would match across a separator. Two blanks do pass, as
  // the list's first entry.
  if (pair.find(',') != std::string_view::npos) return 0;
  return kStateCodes.find(pair) != std::string_view::npos ? -1 : 0;
}

}  // namespace ts
