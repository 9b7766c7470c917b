/*
 * Sends a numbered list to a statement, into a print field or nowhere, depending on its "Y" answer
 * and its number of items.
 */
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

void write_list(std::int16_t list, std::string_view title1, std::string_view title2,
                std::string_view kind) {
  std::string type(kind);
  std::int16_t count = 0;
  LISTSTMT(list, title1, title2, type, count);
}

}  // namespace

void LISTFIELD(std::int16_t list, std::string_view answer, std::int16_t field,
               std::string_view title1, std::string_view title2) {
  if (answer_of(answer) != 'Y') return;
  const std::int16_t items = LISTCOUNT(list);
  StateBlock& s = state();
  if (items > 1) {
    // The reference is read before LISTSTMT runs. Three items put STMTREF into the field and the
    // list into a statement; one item goes straight into the field, and none leaves it alone.
    s.FLDVAL(field) = s.STMTREF.str();
    write_list(list, title1, title2, "R");
  } else if (items == 1) {
    s.FLDVAL(field) = LISTITEM1(list, 1, 1);
  }
}

void LISTONLY(std::int16_t list, std::string_view answer, std::string_view title1,
              std::string_view title2, std::string_view kind) {
  // There is no field to hold an item here, so even a single one gets a statement.
  if (answer_of(answer) == 'Y' && LISTCOUNT(list) >= 1) write_list(list, title1, title2, kind);
}

}  // namespace ts
