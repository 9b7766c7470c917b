#include "loaders1041/print_fields/print_fields.h"

#include "common/state_block.h"

namespace ts {

std::string& print_field(int n) {
  return state().FLDVAL(n);
}

void check_field(int n) {
  print_field(n).assign(1, 'X');
}

void put_print_field(int n, std::string_view text) {
  // Built by appending: GCC 12 warns falsely on some assignments of a literal.
  std::string& value = print_field(n);
  value.clear();
  value.append(text);
}

}  // namespace ts
