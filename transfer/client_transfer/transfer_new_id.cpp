/*
 * Returns new_id when given, else "40" followed by old_id from its third character, so "39ABC"
 * becomes "40ABC".
 */
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"

namespace ts {

std::string transfer_new_id(std::string_view old_id, std::string_view new_id) {
  if (!new_id.empty()) return std::string(new_id);
  return concat({"40", MID(old_id, 3)});
}

}  // namespace ts
