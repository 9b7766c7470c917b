/*
 * Marks one of three accounting-method fields by the first letter of TVA(3); only "O" also copies
 * a text, and any other answer writes nothing.
 */
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

void accounting_method_marks(int cash, int accrual, int other, int other_text) {
  const StateBlock& s = state();
  switch (answer_of(s.TVA(3))) {
    case 'C':
      mark_field(cash);
      break;
    case 'A':
      mark_field(accrual);
      break;
    case 'O':
      mark_field(other);
      put_field(other_text, s.TVD(4));
      break;
    default:
      break;
  }
}

}  // namespace ts
