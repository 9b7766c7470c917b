#include <string>

#include "common/state_block.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values.h"
#include "loaders1041/small_forms/small_forms.h"
#include "platform/strings.h"
#include "statements/list_statements.h"

namespace ts {

namespace {

bool is_y(std::string_view flag) {
  return !flag.empty() && flag.front() == 'Y';
}

bool farmer() {
  return is_y(state().TVA(197));
}

bool waiver_asked() {
  return !blank_value(state().TVC(18));
}

Amount& cell(int n) {
  return state().AMOUNTS(n);
}

void empty_fields(int first, int last) {
  for (int f = first; f <= last; ++f) put_field(f, "");
}

// The waiver entry in brackets.
std::string waiver_entry() {
  return concat({"(", TRIM(state().TVC(18)), ")"});
}

}  // namespace

void waiver_statement() {
  const StateBlock& s = state();
  if (is_y(s.TVA(198)) && waiver_asked() && (!blank_value(s.TVH(158)) || !blank_value(s.TVH(159))))
    FIDSUP2(24, 2, 0);
}

void form2210f_page1() {
  StateBlock& s = state();
  if (!farmer()) {
    empty_fields(5, 18);
  } else {
    if (waiver_asked()) mark_field(3);
    if (cell(291) < Amount(500)) {
      empty_fields(15, 22);
      return;
    }
    if (cell(299) >= cell(301)) {
      empty_fields(17, 22);
      return;
    }
    const std::string_view due = s.TVC(17);
    s.FLDVAL(19) = blank_value(due) ? std::string("04/15")
                                    : concat({LEFTTEXT(due, 2), "/", MIDTEXT(due, 3, 2)});
    waiver_statement();
  }
  SUPPLIST("F2210", 0, 0, 0);
}

void form2210_page1() {
  StateBlock& s = state();
  if (farmer()) {
    empty_fields(7, 26);
  } else {
    if (waiver_asked()) mark_field(3);
    if (is_y(s.TVA(199))) {
      mark_field(4);
      empty_fields(19, 26);
    }
    if (is_y(s.TVA(201))) {
      mark_field(5);
      empty_fields(19, 26);
    }
    if (cell(299) >= cell(301)) empty_fields(19, 26);
  }
  waiver_statement();
  if (waiver_asked()) s.FLDVAL(25) = waiver_entry();
  SUPPLIST("F2210", 0, 0, 0);
}

void form2210_page2() {
  StateBlock& s = state();
  if (farmer()) {
    empty_fields(3, 112);
  } else if (cell(303) > Amount() || cell(304) > Amount() || cell(305) > Amount()) {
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
  if (waiver_asked()) s.FLDVAL(111) = waiver_entry();
}

void form2210_page3() {
  StateBlock& s = state();
  if (farmer()) {
    s.PAGEMARK = -1;
    empty_fields(3, 126);
    return;
  }
  bool entered = false;
  for (int i = 1320; i <= 1331; ++i) entered = entered || !blank_value(s.TVD(i));
  for (int i = 1076; i <= 1079; ++i) entered = entered || !blank_value(s.TVD(i));
  if (!entered) s.PAGEMARK = -1;
}

}  // namespace ts
