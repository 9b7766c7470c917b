/*
 * Marks a field for a yes and otherwise leaves it alone.
 */
#include "loaders990/second_loader/second_loader.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

void mark_if_yes(std::string_view answer, int n) {
  if (begins_with(answer, 'Y')) mark_field(n);
}

}  // namespace ts
