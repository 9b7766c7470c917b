/*
 * Gives the calculations access to the shared state block: amount cells by reference, typed values
 * as text by letter and index. Numbers are parsed from that text on every call and not cached, so
 * a changed field shows in the next read.
 */
#include "calc/shared/return_cells.h"

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

char return_type() {
  const std::string& rettype = state().RETTYPE;
  return rettype.empty() ? ' ' : rettype.front();
}

Amount& amt(int n) {
  // Assigning to the result changes the shared cell itself.
  return state().AMOUNTS(n);
}

void clear_amounts(int first, int last) {
  // Both ends are included; a last below first clears nothing.
  for (int n = first; n <= last; ++n) amt(n) = Amount();
}

std::string field(char type, int index) {
  return GETVAR(std::string_view(&type, 1), to_int16(index));
}

void set_field(char type, int index, std::string_view value) {
  SETVAR(std::string_view(&type, 1), to_int16(index), value);
}

bool field_empty(char type, int index) {
  const std::string text = field(type, index);
  return text.empty() || text[0] == ' ';
}

Amount tvd(int index) {
  return val_amount(state().TVD(index).str());
}

Amount tvd_sum(int first, int last) {
  Amount sum;
  for (int k = first; k <= last; ++k) sum += tvd(k);
  return sum;
}

bool tva_yes(int index) {
  return state().TVA(index).str()[0] == 'Y';
}

int tva_number(int index) {
  return TEXTTOINT(state().TVA(index).str());
}

}  // namespace ts
