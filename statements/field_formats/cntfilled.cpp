/*
 * Counts filled elements of one typed array over an inclusive, stepped index range. The type code
 * is normalised once, a lambda maps it to an array of the shared state block, and the loop adds up
 * the hits. Nothing but the caller's step is written.
 */
#include <string>

#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

// Whether one element of a typed array is filled: its first character is not a blank.
template <typename Array>
bool filled(const Array& values, std::int64_t index) {
  return is_filled(values(index));
}

}  // namespace

std::int16_t CNTFILLED(std::int16_t condition, std::string_view flag, std::string_view type,
                       std::int16_t first, std::int16_t last, std::int16_t& step) {
  if (condition != 0 && (flag.empty() || flag.front() != 'Y')) return 0;
  // Assigned only once the gate above is passed, so a refused call leaves a step of 0 as it was.
  // With 0 the loop would never advance.
  if (step == 0) step = 1;
  const StateBlock& s = state();
  const std::string code = UCASE(TRIM(type));
  const auto test = [&](std::int64_t i) -> bool {
    if (code == "A") return filled(s.TVA, i);
    if (code == "B") return filled(s.TVB, i);
    if (code == "C") return filled(s.TVC, i);
    if (code == "D") return filled(s.TVD, i);
    if (code == "E") return filled(s.TVE, i);
    if (code == "F") return filled(s.TVF, i);
    if (code == "G") return filled(s.TVG, i);
    if (code == "H") return filled(s.TVH, i);
    if (code == "SA") return filled(s.TVSA, i);
    if (code == "SB") return filled(s.TVSB, i);
    if (code == "SC") return filled(s.TVSC, i);
    if (code == "SD") return filled(s.TVSD, i);
    if (code == "SE") return filled(s.TVSE, i);
    if (code == "SF") return filled(s.TVSF, i);
    if (code == "SG") return filled(s.TVSG, i);
    if (code == "SH") return filled(s.TVSH, i);
    return false;
  };
  std::int16_t count = 0;
  // A negative step walks down: first 9, last 5, step -2 tests 9, 7 and 5. A range running against
  // the step's sign tests nothing and gives 0.
  for (std::int64_t i = first; step > 0 ? i <= last : i >= last; i += step)
    if (test(i)) count = to_int16(count + 1);
  return count;
}

}  // namespace ts
