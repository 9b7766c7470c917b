/*
 * Tests a typed value by its first character alone; an empty value counts as blank.
 */
#include "loaders990/first_loader/first_loader.h"

namespace ts {

char answer_of(std::string_view answer) {
  return answer.empty() ? ' ' : answer.front();
}

bool filled(std::string_view value) {
  return !value.empty() && value.front() != ' ';
}

}  // namespace ts
