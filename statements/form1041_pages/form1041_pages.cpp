/*
 * Fills the derived values of the four Form 1041 pages and requests their statements, steered by
 * the entity type and the answers held in the shared state block. Within a page the calls run in
 * print order, so moving one changes the order of the statements. Entity rules that blank fields
 * come last on pages 1 and 2, because they must override what was filled before. Marking a page as
 * left out does not end its function: its lists are still requested.
 */
#include "statements/form1041_pages/form1041_pages.h"

#include <string>
#include <string_view>

#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"
#include "statements/list_statements/list_statements.h"
#include "statements/page_loader/page_loader.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

std::string_view entity() {
  return state().TVA(1);
}

bool left_out_entity() {
  return entity() == "G" || entity() == "B" || entity() == "E";
}

// Statement 10 is asked for by an exempt dividend, a tax-exempt income that does not round to 0,
// or an other-income entry of type "E".
bool wants_exempt_schedule() {
  const StateBlock& s = state();
  // Two runs of 60 entries are searched side by side: k = 0 looks at TVD(130) and TVD(1459), k =
  // 59 at TVD(366) and TVD(1577).
  for (int k = 0; k <= 59; ++k)
    if (is_filled(s.TVD(130 + 4 * k)) || is_filled(s.TVD(1459 + 2 * k))) return true;
  if (round_whole(s.AMOUNTS(2129)) != Amount()) return true;
  for (int i = 78; i <= 92; ++i)
    if (std::string_view(s.TVA(i)) == "E") return true;
  return false;
}

}  // namespace

void form1041_page1() {
  StateBlock& s = state();
  tax_year_heading();
  if (wants_exempt_schedule()) FIDSUP1(10);
  if (is_yes(s.TVA(9))) FIDSUP1(1);
  if (is_yes(s.TVA(10))) FIDSUP1(2);
  if (is_yes(s.TVA(11))) {
    // A single filled entry fits in field 37 itself; two or more go to statement 3 and the field
    // carries the reference instead. The index kept in last matters only when count is 1.
    int count = 0, last = 0;
    for (int i = 65; i <= 81; ++i)
      if (is_filled(s.TVH(i))) {
        ++count;
        last = i;
      }
    if (count >= 2) {
      s.FLDVAL(37) = s.STMTREF.str();
      FIDSUP1(3);
    } else {
      // With no entry filled this reads element 0, so field 37 takes the trimmed text of TVH(0).
      s.FLDVAL(37) = TRIM(s.TVH(count == 1 ? last : 0));
    }
  }
  SUPPLIST("F2", 0, 0, 0);
  SUPPLIST("F3", 0, 0, 0);
  // The answer for statement n sits at TVA(8 + n), continuing TVA(9) to TVA(11) above: statement 4
  // follows TVA(12), statement 9 TVA(17).
  for (int n = 4; n <= 9; ++n)
    if (is_yes(s.TVA(8 + n))) FIDSUP1(static_cast<std::int16_t>(n));

  const std::string_view type = entity();
  mark_field_when(4, type == "D");
  mark_field_when(6, type == "S");
  mark_field_when(8, type == "C");
  mark_field_when(11, type == "G");
  mark_field_when(12, type == "B");
  mark_field_when(14, type == "E");
  mark_field_when(16, type == "P");
  const std::string_view kind = s.TVA(2);
  mark_field_when(18, kind == "1");
  mark_field_when(19, kind == "2");
  mark_field_when(21, kind == "3");
  mark_field_when(27, std::string_view(s.TVA(3)) == "B");
  mark_field_when(28, std::string_view(s.TVA(3)) == "S");
  for (int i = 0; i < 5; ++i) mark_field_when(22 + i, is_yes(s.TVA(4 + i)));
  mark_field_when(40, s.AMOUNTS(656) > Amount());
  mark_field_when(59, is_yes(s.TVA(204)));
  mark_field_when(60, is_yes(s.TVA(225)));
  mark_field_when(63, is_yes(s.TVA(131)));

  // Must stay after the marks and field 37: fields 37, 40, 59, 60 and 63 lie in the cleared range
  // and would otherwise survive. Field 55 lies there too, so it is set after its own clearing.
  if (type == "G") clear_fields(30, 73);
  if (type == "B" || type == "E") {
    clear_fields(30, 73);
    s.FLDVAL(55) = STR(val_amount(s.TVD(1075)));
  }
}

void form1041_page2() {
  StateBlock& s = state();
  // Marks exactly one box of the two, so a blank answer counts as the second choice.
  const auto pair = [&](bool condition, int when, int otherwise) {
    mark_field_when(condition ? when : otherwise, true);
  };
  pair(s.AMOUNTS(78) > Amount(), 49, 50);
  pair(is_yes(s.TVA(125)), 52, 53);
  pair(is_filled(s.TVE(2)), 55, 56);
  pair(is_yes(s.TVA(126)), 57, 58);
  pair(is_yes(s.TVA(127)), 59, 60);
  mark_field_when(61, is_yes(s.TVA(128)));
  mark_field_when(62, is_yes(s.TVA(129)));
  mark_field_when(63, is_yes(s.TVA(130)));
  SUPPLIST("F4", 0, 0, 0);
  SUPPLIST("F5", 0, 0, 0);
  SUPPLIST("F6", 0, 0, 0);
  // An amount above 0 marks box 28 when it equals cell 249 and box 27 when it differs; otherwise
  // both stay unmarked here.
  if (s.AMOUNTS(66) > Amount()) mark_field_when(s.AMOUNTS(66) == s.AMOUNTS(249) ? 28 : 27, true);

  // Schedule G line 1b: the channel is opened and closed even when there is nothing to list.
  POPINP3();
  STMTOPEN();
  if (LISTCOUNT(1) > 0 && is_yes(s.TVA(133))) {
    std::string type = "R";
    std::int16_t counter = 0;
    LISTSTMT(1, "Form 1041 - Schedule G", "Line 1b - Other Taxes", type, counter);
  }
  STMTCLOSE();

  SUPPLIST("F7", 0, 0, 0);
  mark_field_when(33, is_filled(s.TVD(681)));
  mark_field_when(34, is_filled(s.TVD(682)));
  bool other = false;
  for (int i = 1045; i <= 1059; ++i) other = other || is_filled(s.TVD(i));
  mark_field_when(36, other);
  mark_field_when(37, is_filled(s.TVB(4)));
  mark_field_when(43, is_filled(s.TVD(684)));
  mark_field_when(44, is_filled(s.TVD(685)));

  const std::string_view type = entity();
  if (type == "G") s.PAGEMARK = -1;
  // Only fields up to 26 are emptied, so the marks made above, from 27 on, remain for this type.
  if (type == "P") clear_fields(3, 26);
  if (type == "B" || type == "E") s.PAGEMARK = -1;
}

void form1041_page3() {
  if (left_out_entity()) state().PAGEMARK = -1;
  SUPPLIST("F8", 0, 0, 0);
  SUPPLIST("F9", 0, 0, 0);
}

void form1041_page4() {
  if (left_out_entity()) state().PAGEMARK = -1;
  SUPPLIST("F10", 0, 0, 0);
}

}  // namespace ts
