// The forms whose pages are mostly the itemised list of their input screen.
#include "common/state_block.h"
#include "loaders1041/activity_forms/activity_forms.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

void form8582cr_page1() {
  SUPPLIST("F8582CR", 0, 0, 0);
  // Without the credit the credit lines stay empty, whatever the auto-load put there.
  if (state().AMOUNTS(4250) == Amount())
    for (int n = 18; n <= 26; ++n) print_field(n).clear();
}

void form8582cr_page2() {
  if (std::string_view(state().TVA(301)).front() == 'Y') mark_field(24);
}

void form8801_page() {
  SUPPLIST("F8801", 0, 0, 0);
}

void form8582_page() {
  SUPPLIST("F8582", 0, 0, 0);
}

void form4952_page() {
  SUPPLIST("F4952", 0, 0, 0);
}

}  // namespace ts
