/*
 * Judges a typed value by its first character alone; empty counts as blank.
 */
#include "loaders990/page_operations.h"

namespace ts {

char answer_of(std::string_view answer) {
  return answer.empty() ? ' ' : answer.front();
}

bool filled(std::string_view value) {
  return !value.empty() && value.front() != ' ';
}

}  // namespace ts
