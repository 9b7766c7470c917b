#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/second_loader/second_loader.h"

namespace ts {

bool first_is(std::string_view value, char c) {
  return answer_of(value) == c;
}

void mark_field(int n) {
  // Through a built string: GCC 12 warns falsely on a literal assigned to an array element.
  state().FLDVAL(n) = std::string(1, 'X');
}

void mark_if_yes(std::string_view answer, int n) {
  if (first_is(answer, 'Y')) mark_field(n);
}

}  // namespace ts
