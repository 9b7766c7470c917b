/*
 * Completes a typed path by testing its form case by case, with the blank text settled first.
 * Whether the resulting path exists is not checked.
 */
#include "common/state_block.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "transfer/paths/paths.h"

namespace ts {

std::string FULLPATH(std::string_view path) {
  const std::string drive = std::string(1, current_drive()) + ":";
  if (TRIM(path).empty()) return state().PATHSTR;
  if (path.starts_with('\\')) return drive + std::string(path);
  if (path.size() >= 2 && path[1] == ':') return std::string(path);
  return DIRFMT(drive + current_dir()) + std::string(path);
}

}  // namespace ts
