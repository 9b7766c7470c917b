/*
 * Treats text that is empty or starts with a space as not filled, so typed_number gives 0 for it
 * without calling val_amount.
 */
#include "platform/number_text.h"
#include "statements/page_loader/page_loader.h"

namespace ts {

bool is_filled(std::string_view value) {
  return !value.empty() && value.front() != ' ';
}

bool is_yes(std::string_view value) {
  return value == "Y";
}

Amount typed_number(std::string_view value) {
  return is_filled(value) ? val_amount(value) : Amount{};
}

}  // namespace ts
