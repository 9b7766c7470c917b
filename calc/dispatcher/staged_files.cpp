#include "calc/dispatcher/staged_files.h"

#include "platform/dos.h"
#include "platform/file_services.h"

namespace ts {

std::string staging_name(std::string_view name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\/:");
  const bool has_extension =
      dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
  if (!has_extension) return std::string(name) + ".$$$";
  return std::string(name.substr(0, dot)) + ".$" + std::string(name.substr(dot + 1, 2));
}

StagedFiles::~StagedFiles() {
  for (const Entry& entry : staged_) FILEDELETE(entry.temp);
}

void StagedFiles::stage(std::string_view name, std::string_view bytes) {
  Entry entry{std::string(name), staging_name(name)};
  Dos& d = dos();
  const int number = d.free_file();
  // Recorded first: whatever the open leaves behind is deleted on failure.
  staged_.push_back(entry);
  d.open(entry.temp, FileMode::output, number);
  try {
    d.print(number, bytes);
    d.flush(number);
  } catch (...) {
    d.close(number);
    throw;
  }
  d.close(number);
}

void StagedFiles::commit() {
  while (!staged_.empty()) {
    replace_file(staged_.front().temp, staged_.front().name);
    staged_.erase(staged_.begin());
  }
}

}  // namespace ts
