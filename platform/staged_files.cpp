/*
 * Writes staged files beside their targets and puts them in place on commit. A lone file may go to
 * the open batch instead; otherwise the batch is flushed first and the files are renamed in
 * staging order. The last one can move to a process-wide held list, which is later renamed into
 * place or dropped.
 */
#include <algorithm>
#include <utility>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/rt_error.h"
#include "platform/staged_save.h"

namespace ts {

namespace {

// Owns the new file beyond the life of the StagedFiles that wrote it; destroying it uncommitted
// deletes that file.
struct HeldFile {
  std::filesystem::path host;
  StagedTemp temp;
};

struct HeldFiles {
  bool wait_for_state = false;
  std::vector<HeldFile> files;
};

HeldFiles& held() {
  static HeldFiles instance;
  return instance;
}

void hold(std::filesystem::path host, StagedTemp temp) {
  drop_held_file(host);
  held().files.push_back({std::move(host), std::move(temp)});
}

}  // namespace

std::string staging_name(std::string_view name) {
  const std::size_t dot = name.find_last_of('.');
  const std::size_t separator = name.find_last_of("\\/:");
  // A dot inside a folder name is no extension: "A.B\FILE" becomes "A.B\FILE.$$$".
  const bool has_extension =
      dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
  if (!has_extension) return std::string(name) + ".$$$";
  return std::string(name.substr(0, dot)) + ".$" + std::string(name.substr(dot + 1, 2));
}

StagedFiles::~StagedFiles() = default;

void StagedFiles::stage(std::string_view name, std::string_view bytes) {
  const bool forced = !detail::batch_open();
  Entry entry{std::string(name), staging_name(name), {}, forced, bytes.size()};
  entry.temp = write_beside(entry.name, entry.fault_name, bytes, forced);
  staged_.push_back(std::move(entry));
}

void StagedFiles::commit(Last last) {
  const bool holds_last = last == Last::after_state && held().wait_for_state;
  // A file saved alone waits in an open batch; files that must change in their order, and a
  // held stamp, go in place now, after what the batch holds.
  if (staged_.size() == 1 && !holds_last && detail::batch_takes(staged_.front())) {
    staged_.clear();
    return;
  }
  commit_staged_batch();
  // Files staged while a batch was open may still be unforced, and all must be on the disk before
  // the first rename.
  if (const auto [failed, err] = detail::force_entries(staged_, false); failed < staged_.size())
    detail::raise_save_error(staged_[failed].name, staged_[failed].name, err);
  while (!staged_.empty()) {
    Entry& entry = staged_.front();
    std::filesystem::path host = replace_target(entry.name, entry.fault_name);
    // An older held save of the same file must not come back over this one.
    drop_held_file(host);
    // Finished entries leave from the front, so a size of 1 means the last staged file.
    if (staged_.size() == 1 && holds_last) {
      hold(std::move(host), std::move(entry.temp));
    } else if (const int err = entry.temp.commit(host); err != 0) {
      detail::raise_save_error(entry.name, host.string(), err);
    }
    // The entry's new file has been renamed or moved to the held list by now, so erasing it
    // deletes nothing.
    staged_.erase(staged_.begin());
  }
}

void held_files_wait_for_state(bool on) {
  held().wait_for_state = on;
}

void commit_held_files() noexcept {
  std::vector<HeldFile> files = std::exchange(held().files, {});
  for (HeldFile& file : files) file.temp.commit(file.host);
}

void drop_held_files() noexcept {
  held().files.clear();
}

void drop_held_file(const std::filesystem::path& host) noexcept {
  std::erase_if(held().files, [&](const HeldFile& file) { return file.host == host; });
}

void reset_staged_saves() noexcept {
  // Replacing the list destroys the held entries and so deletes their new files.
  held() = HeldFiles{};
  reset_leftover_scans();
}

}  // namespace ts
