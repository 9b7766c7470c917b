// The estimated-tax vouchers ("41ES" and "1041ES").
#include <string>

#include "common/state_block.h"
#include "platform/strings.h"
#include "statements/form1041_pages/form1041_pages.h"
#include "statements/list_statements/list_statements.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

namespace {

// For a fiscal year (ending month below 12) the fields get the ending month and year "MM/YY".
void fiscal_month_and_year(std::initializer_list<int> fields) {
  StateBlock& s = state();
  const std::string_view ends = s.TVC(2);
  if (month_of_date(ends) >= 12) return;
  for (int field : fields) s.FLDVAL(field) = MIDTEXT(ends, 1, 2) + "/" + RIGHTTEXT(ends, 3);
}

}  // namespace

void estimated_tax_page1() {
  fiscal_month_and_year({44});
  SUPPLIST("FES1", 0, 0, 0);
  SUPPLIST("FES2", 0, 0, 0);
}

void estimated_tax_page2() {
  fiscal_month_and_year({4, 11, 18});
}

}  // namespace ts
