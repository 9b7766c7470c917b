/*
 * Fills the two pages of Form 2848 with punctuated telephone numbers, marks and letters. Small
 * tables pair typed values with their fields, and representatives() decides on both pages whether
 * the representatives' fields stay or are emptied.
 */
#include <string>

#include "calc/shared/shared.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/small_forms/small_forms.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

bool representatives() {
  // The whole text must equal "Y", a stricter test than begins_with.
  return state().TVA(241).str() == "Y";
}

void mark_if_yes(int answer, int field) {
  if (ISYES(state().TVA(answer))) mark_field(field);
}

// A representative's telephone number, punctuated, when it is entered.
void telephone(int value, int field) {
  const std::string_view number = state().TVD(value);
  if (is_filled(number)) state().FLDVAL(field) = INDASH(number, "P");
}

}  // namespace

void form2848_page1() {
  StateBlock& s = state();
  s.FLDVAL(9) = INDASH(s.TVD(1433), "P");
  if (representatives()) {
    const int phones[][2] = {{1438, 13}, {1439, 15}, {1442, 21},
                             {1443, 23}, {1446, 29}, {1447, 31}};
    for (const auto& [value, field] : phones) telephone(value, field);
    const int marks[][2] = {{247, 17}, {248, 18}, {250, 25}, {251, 26}, {253, 33}, {254, 34}};
    for (const auto& [answer, field] : marks) mark_if_yes(answer, field);
  } else {
    clear_fields(11, 34);
  }
  mark_if_yes(242, 44);
}

void form2848_page2() {
  StateBlock& s = state();
  const int marks[][2] = {{300, 3}, {243, 4}, {244, 5}, {245, 6}};
  for (const auto& [answer, field] : marks) mark_if_yes(answer, field);
  const int letters[][2] = {{246, 11}, {249, 13}, {252, 15}};
  for (const auto& [answer, field] : letters) {
    const std::string_view letter = s.TVA(answer);
    // "C" prints as "c"; a character outside A to H, a lower-case letter included, leaves the
    // field as it was.
    if (!letter.empty() && letter.front() >= 'A' && letter.front() <= 'H')
      s.FLDVAL(field) = std::string(1, static_cast<char>(letter.front() - 'A' + 'a'));
  }
  // This runs after the letters because their fields 11, 13 and 15 fall in the range; done
  // earlier, it would let them show.
  if (!representatives()) clear_fields(11, 16);
}

}  // namespace ts
