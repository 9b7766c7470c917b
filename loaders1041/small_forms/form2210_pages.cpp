/*
 * Prepares the pages of Forms 2210-F and 2210 from typed values and amount cells. TVA(197) splits
 * the work: with "Y" the 2210-F page keeps its fields and the three 2210 pages empty theirs,
 * otherwise the 2210-F page is emptied. The pages pass nothing to each other; they read the state
 * afresh through the small tests at the top, so a change to one of those reaches several pages.
 */
#include <string>

#include "common/state_block.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "loaders1041/small_forms/small_forms.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

bool farmer() {
  return begins_with(state().TVA(197), 'Y');
}

bool waiver_asked() {
  return is_filled(state().TVC(18));
}

// The waiver entry in brackets.
std::string waiver_entry() {
  return concat({"(", TRIM(state().TVC(18)), ")"});
}

}  // namespace

void waiver_statement() {
  const StateBlock& s = state();
  if (begins_with(s.TVA(198), 'Y') && waiver_asked() &&
      (is_filled(s.TVH(158)) || is_filled(s.TVH(159))))
    FIDSUP2(24, 2, 0);
}

void form2210f_page1() {
  StateBlock& s = state();
  if (!farmer()) {
    clear_fields(5, 18);
  } else {
    if (waiver_asked()) mark_field(3);
    // Both early returns skip waiver_statement and SUPPLIST, so neither the waiver schedule nor
    // the itemised lists come from this page then. An amount of exactly 500 goes on.
    if (amount_cell(291) < Amount(500)) {
      clear_fields(15, 22);
      return;
    }
    if (amount_cell(299) >= amount_cell(301)) {
      clear_fields(17, 22);
      return;
    }
    // Only month and day are printed: a date of "041595" gives "04/15", the same text as a blank
    // date.
    const std::string_view due = s.TVC(17);
    s.FLDVAL(19) = !is_filled(due) ? std::string("04/15")
                                   : concat({LEFTTEXT(due, 2), "/", MIDTEXT(due, 3, 2)});
    waiver_statement();
  }
  SUPPLIST("F2210", 0, 0, 0);
}

void form2210_page1() {
  StateBlock& s = state();
  if (farmer()) {
    clear_fields(7, 26);
  } else {
    if (waiver_asked()) mark_field(3);
    if (begins_with(s.TVA(199), 'Y')) {
      mark_field(4);
      clear_fields(19, 26);
    }
    if (begins_with(s.TVA(201), 'Y')) {
      mark_field(5);
      clear_fields(19, 26);
    }
    if (amount_cell(299) >= amount_cell(301)) clear_fields(19, 26);
  }
  waiver_statement();
  // Field 25 lies inside both ranges emptied above, so the entry must be written after them to
  // survive.
  if (waiver_asked()) s.FLDVAL(25) = waiver_entry();
  SUPPLIST("F2210", 0, 0, 0);
}

void form2210_page2() {
  StateBlock& s = state();
  if (farmer()) {
    clear_fields(3, 112);
  } else if (amount_cell(303) > Amount() || amount_cell(304) > Amount() ||
             amount_cell(305) > Amount()) {
    const std::string_view setting = s.SETUP(157);
    const bool full = (!setting.empty() && (setting.front() == 'F' || setting.front() == 'Y')) ||
                      s.TVA(200).str() == "F";
    // The full print: the page's last field but one is emptied.
    if (full) {
      if (s.FLDVAL.ubound() - 1 >= s.FLDVAL.lbound())
        put_field(static_cast<int>(s.FLDVAL.ubound() - 1), "");
    } else {
      s.PAGEMARK = -1;
    }
  }
  // Written last for the same reason: a farmer's page still shows the entry in field 111 though 3
  // to 112 were emptied.
  if (waiver_asked()) s.FLDVAL(111) = waiver_entry();
}

void form2210_page3() {
  StateBlock& s = state();
  if (farmer()) {
    s.PAGEMARK = -1;
    clear_fields(3, 126);
    return;
  }
  bool entered = false;
  for (int i = 1320; i <= 1331; ++i) entered = entered || is_filled(s.TVD(i));
  for (int i = 1076; i <= 1079; ++i) entered = entered || is_filled(s.TVD(i));
  // One filled cell among the sixteen keeps the page.
  if (!entered) s.PAGEMARK = -1;
}

}  // namespace ts
