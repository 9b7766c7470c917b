/*
 * Copies a file through a temporary beside the target, so the target's name is first touched by
 * the final replace_file; either failing step deletes the temporary.
 */
#include <string>

#include "platform/file_services.h"
#include "platform/rt_error.h"
#include "statements/k1_letters/k1_letters.h"

namespace ts {

bool copy_letter_file(std::string_view from, std::string_view to) {
  if (!file_exists(from)) return false;
  const std::string temp = letter_temporary_name(to);
  if (FCOPY(from, temp) != 0) {
    FILEDELETE(temp);
    return false;
  }
  try {
    replace_file(temp, to);
  } catch (const RuntimeError&) {
    FILEDELETE(temp);
    return false;
  }
  return true;
}

}  // namespace ts
