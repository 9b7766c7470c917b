#include <algorithm>
#include <exception>
#include <utility>

#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/host_file.h"
#include "platform/rt_error.h"
#include "platform/staged_save.h"
#include "platform/stop_signals.h"

namespace ts {

namespace {

using Entry = StagedFiles::Entry;

struct OpenBatch {
  bool open = false;
  StagedBatch::Bounds bounds = StagedBatch::kBounds;
  std::vector<Entry> waiting;
  std::size_t bytes = 0;
};

OpenBatch& batch() {
  static OpenBatch instance;
  return instance;
}

// Forces each folder of the renamed entries once: the index of the first entry whose folder
// failed (entries.size() when none did) and the errno value.
std::pair<std::size_t, int> force_folders(const std::vector<Entry>& entries,
                                          const std::vector<std::size_t>& renamed) noexcept {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> forced;
  for (const std::size_t i : renamed) {
    const auto folder = entries[i].temp.folder_id();
    if (std::find(forced.begin(), forced.end(), folder) != forced.end()) continue;
    forced.push_back(folder);
    if (const int err = entries[i].temp.force_folder(); err != 0) return {i, err};
  }
  return {entries.size(), 0};
}

// Puts the waiting files in place (StagedBatch's contract). Each target is checked first (an
// error or a stop signal there is the run time's, offered to the program's handler); the files
// before a failed check are then forced and renamed by system calls alone, which no stop signal
// interrupts.
void commit_waiting() {
  OpenBatch& b = batch();
  std::vector<Entry> entries = std::exchange(b.waiting, {});
  b.bytes = 0;
  if (entries.empty()) return;
  std::vector<std::filesystem::path> hosts;
  std::exception_ptr check_failed;
  try {
    for (const Entry& entry : entries)
      hosts.push_back(replace_target(entry.name, entry.fault_name));
  } catch (...) {
    check_failed = std::current_exception();
  }
  std::size_t failed = hosts.size();
  int err = 0;
  std::string detail_text;
  {
    if (const auto [sync_failed, sync_err] = detail::force_entries(entries, true);
        sync_failed < failed) {
      failed = sync_failed;
      err = sync_err;
      detail_text = entries[failed].name;
    }
    std::vector<std::size_t> renamed;
    for (std::size_t i = 0; i < failed; ++i) {
      drop_held_file(hosts[i]);
      if (const int rename_err = entries[i].temp.rename_onto(hosts[i]); rename_err != 0) {
        failed = i;
        err = rename_err;
        detail_text = hosts[i].string();
        break;
      }
      renamed.push_back(i);
    }
    if (const auto [folder_failed, folder_err] = force_folders(entries, renamed);
        folder_failed < failed) {
      failed = folder_failed;
      err = folder_err;
      detail_text = entries[failed].name;
    }
  }
  if (err != 0) {
    const std::string name = entries[failed].name;
    entries.clear();  // the new files not in place are deleted
    detail::raise_save_error(name, detail_text, err);
  }
  entries.clear();
  if (check_failed) std::rethrow_exception(check_failed);
}

}  // namespace

namespace detail {

bool batch_open() noexcept {
  return batch().open;
}

bool batch_takes(Entry& entry) {
  OpenBatch& b = batch();
  if (!b.open) return false;
  b.bytes += entry.bytes;
  b.waiting.push_back(std::move(entry));
  if (b.waiting.size() >= b.bounds.files || b.bytes >= b.bounds.bytes) commit_waiting();
  return true;
}

std::pair<std::size_t, int> force_entries(std::vector<Entry>& entries, bool together) noexcept {
  std::vector<std::size_t> pending;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].forced) pending.push_back(i);
  if (together && pending.size() > 1) {
    // One sync of each file system, through the earliest new file on it: its error state was
    // taken before any of the others was written. A failure (of any file there, ours or not)
    // falls back to each file's own sync, which tells whether one of ours failed.
    std::vector<std::uint64_t> devices;
    bool all_synced = true;
    for (const std::size_t i : pending) {
      const std::uint64_t device = entries[i].temp.folder_id().first;
      if (std::find(devices.begin(), devices.end(), device) != devices.end()) continue;
      devices.push_back(device);
      all_synced = entries[i].temp.sync_file_system() == 0 && all_synced;
    }
    if (all_synced) {
      for (const std::size_t i : pending) entries[i].forced = true;
      return {entries.size(), 0};
    }
  }
  for (const std::size_t i : pending) {
    if (const int err = entries[i].temp.sync(); err != 0) return {i, err};
    entries[i].forced = true;
  }
  return {entries.size(), 0};
}

void raise_save_error(std::string_view name, std::string_view detail, int err) {
  try {
    raise_error(dos_error_from_errno(err), detail);
  } catch (const RuntimeError& error) {
    dos().note_file(error, name);
    throw;
  }
}

}  // namespace detail

StagedBatch::StagedBatch(Bounds bounds) : outer_(batch().open) {
  if (outer_) return;
  batch().open = true;
  batch().bounds = bounds;
}

StagedBatch::~StagedBatch() {
  if (outer_) return;
  try {
    // Neither asks the program's handler nor stops for a signal: the run is already leaving.
    const QuietErrors quiet;
    const StopSignals::Held stops;
    commit_waiting();
  } catch (...) {
    batch().waiting.clear();
  }
  batch() = OpenBatch{};
}

void StagedBatch::commit() {
  commit_waiting();
}

void commit_staged_batch() {
  if (batch().open) commit_waiting();
}

}  // namespace ts
