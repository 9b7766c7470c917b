/*
 * Fills the print fields of the six Schedule A pages from the typed answers in the state block.
 * Rows of yes/no answers go through answer_row, which marks the boxes and also reports whether a
 * given letter occurred; the pages use that result to fill or empty the explanation fields, or to
 * write a schedule. Page 6 ends with STMTFLUSH and so has to follow the pages that write
 * schedules.
 */
#include <cstdint>
#include <string_view>

#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// Both ends count, and one filled value is enough for false. A range whose last is below its first
// counts as blank.
template <typename Values>
bool all_blank(const Values& values, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (is_filled(values(k))) return false;
  return true;
}

// A "Y" centred: "X" into the field, then centred in its box.
void yes_centred(int field) {
  mark_field(field);
  BOXCENTER(field_no(field));
}

// `count` answers from TVA(first), with the fields f = field, field + step ...: "Y" marks f
// (centred), "N" marks f + 1, "D" puts "N/A" into f. Gives whether one of them was `c`.
bool answer_row(int first, int count, int field, int step, char c) {
  // The loop goes on after a match, since the remaining answers still need their marks. In
  // answer_row(77, 4, 13, 2, 'N') an "N" in TVA(78) marks field 16 and makes the result true.
  bool found = false;
  for (int k = 0; k < count; ++k) {
    const std::string_view answer = state().TVA(first + k);
    const int box = field + step * k;
    if (begins_with(answer, 'Y'))
      yes_centred(box);
    else if (begins_with(answer, 'N'))
      mark_field(box + 1);
    else if (begins_with(answer, 'D'))
      put_field(box, "N/A");
    if (begins_with(answer, c)) found = true;
  }
  return found;
}

}  // namespace

void form990a_page1() {
  const StateBlock& s = state();
  if (all_blank(s.TVG, 43, 52)) put_field(3, "--- NONE ---");
  if (all_blank(s.TVH, 60, 69)) put_field(39, "--- NONE ---");
}

void form990a_page2() {
  StateBlock& s = state();
  if (begins_with(s.TVA(51), 'Y')) {
    yes_centred(3);
    s.FLDVAL(5) = s.TVD(467).str();
  } else if (begins_with(s.TVA(51), 'N')) {
    mark_field(4);
  } else if (begins_with(s.TVA(51), 'D')) {
    put_field(3, "N/A");
  }
  for (int k = 0; k <= 5; ++k) MARKYND(s.TVA(52 + k), field_no(6 + 2 * k), field_no(7 + 2 * k));
  for (int k = 0; k <= 5; ++k) BOXCENTER(field_no(6 + 2 * k));
  // TVA(58 + k) belongs to kBoxes[k], so TVA(62) is box 22 and TVA(67) is box 28. The gaps are no
  // boxes: 23 takes a text, and 29 to 34 are emptied unless TVA(67) is "X".
  static constexpr int kBoxes[] = {18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 35};
  for (int k = 0; k <= 10; ++k) {
    if (begins_with(s.TVA(58 + k), 'X')) {
      mark_field(kBoxes[k]);
      // The first "X" wins, so at most one box is marked.
      break;
    }
  }
  if (begins_with(s.TVA(62), 'X')) s.FLDVAL(23) = s.TVH(73).str();
  if (!begins_with(s.TVA(67), 'X')) clear_fields(29, 34);
}

void form990a_page3() {
  SUPP990_1(9);
  SUPP990_3(30);
  SUPP990_1(10);
  SUPP990_1(11);
  SUPP990_1(12);
}

void form990a_page4() {
  StateBlock& s = state();
  MARKYND(s.TVA(74), 3, 4);
  MARKYND(s.TVA(75), 5, 6);
  MARKYND(s.TVA(76), 7, 8);
  const char c = answer_of(s.TVA(76));
  // Fields 9 to 12 are kept for any of the three valid letters and emptied only when the answer is
  // blank or something else.
  if (c != 'Y' && c != 'N' && c != 'D') clear_fields(9, 12);
  for (const int field : {3, 5, 7}) BOXCENTER(field_no(field));
  if (answer_row(77, 4, 13, 2, 'N')) {
    s.FLDVAL(21) = s.TVH(77).str();
    s.FLDVAL(22) = s.TVH(78).str();
  } else {
    clear_fields(21, 22);
  }
  if (answer_row(81, 8, 23, 2, 'Y')) {
    s.FLDVAL(39) = s.TVH(79).str();
    s.FLDVAL(40) = s.TVH(80).str();
  } else {
    clear_fields(39, 41);
  }
  MARKYND(s.TVA(89), 42, 43);
  MARKYND(s.TVA(90), 44, 45);
  // A "Y" in either answer is enough, and two still write schedule 31 only once.
  if (begins_with(s.TVA(89), 'Y') || begins_with(s.TVA(90), 'Y')) SUPP990_3(31);
  MARKYND(s.TVA(91), 46, 47);
  for (const int field : {42, 44, 46}) BOXCENTER(field_no(field));
  SUPP990_3(29);
}

void form990a_page5() {
  StateBlock& s = state();
  MARKY(s.TVA(92), 3);
  MARKY(s.TVA(93), 4);
  MARKYND(s.TVA(94), 45, 46);
  MARKYND(s.TVA(95), 47, 48);
  BOXCENTER(45);
  BOXCENTER(47);
  // The row runs before the test, so its boxes are filled whatever TVA(94) and TVA(95) hold. Step
  // 3 gives the pairs 49/50, 52/53 and so on to 64/65.
  const bool any_yes = answer_row(96, 6, 49, 3, 'Y');
  if (any_yes || begins_with(s.TVA(94), 'Y') || begins_with(s.TVA(95), 'Y')) SUPP990_3(32);
}

void form990a_page6() {
  StateBlock& s = state();
  // Without a "Y" among TVA(102) to TVA(110), fields 21 to 88 are emptied. Fields 89 onward depend
  // on TVA(111) alone.
  if (!answer_row(102, 9, 3, 2, 'Y')) clear_fields(21, 88);
  if (begins_with(s.TVA(111), 'Y')) {
    mark_field(89);
  } else {
    mark_field(90);
    clear_fields(91, 141);
  }
  STMTFLUSH();
}

}  // namespace ts
