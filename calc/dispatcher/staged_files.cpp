/*
 * Keeps staged_ as the record of temporary files not yet in place: stage adds one, commit takes
 * each off after its rename, and the destructor deletes whatever is left.
 */
#include "calc/dispatcher/staged_files.h"

#include "platform/file_services.h"

namespace ts {

std::string staging_name(std::string_view name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\/:");
  // The dot in "C:\A.B\X" belongs to a folder, so the name has no extension and becomes
  // "C:\A.B\X.$$$".
  const bool has_extension =
      dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
  if (!has_extension) return std::string(name) + ".$$$";
  return std::string(name.substr(0, dot)) + ".$" + std::string(name.substr(dot + 1, 2));
}

StagedFiles::~StagedFiles() {
  for (const Entry& entry : staged_) {
    std::error_code ec;
    std::filesystem::remove(entry.temp, ec);
  }
}

void StagedFiles::stage(std::string_view name, std::string_view bytes) {
  Entry entry{std::string(name), staging_name(name), {}};
  entry.temp = write_beside(entry.name, entry.fault_name, bytes);
  staged_.push_back(std::move(entry));
}

void StagedFiles::commit() {
  while (!staged_.empty()) {
    const Entry& entry = staged_.front();
    replace_with(entry.temp, entry.fault_name, entry.name);
    // Removed only after its rename, so a failure leaves this entry and the later ones for the
    // destructor.
    staged_.erase(staged_.begin());
  }
}

}  // namespace ts
