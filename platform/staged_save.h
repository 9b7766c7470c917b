// Staged saves: every whole-file rewrite (client files, lists, the state file) writes a new
// file beside the old one, forces it onto the disk, renames it into place in one step and forces
// the folder onto the disk, so that a kill, a full disk or a second run leaves the old file or
// the new one, never a part of either.
//
// The new file is hidden, ".NAME.<16 hex digits>", made exclusively (saves side by side never
// share one) and locked (flock) by its maker for as long as it lives. A save first removes the
// files of that pattern for its own name that no live save holds: the leftovers of a killed
// save. The new file takes the mode of the file it replaces and, where the system lets the
// running user, its group (and its owner, for root); a file that did not exist gets
// `new_mode` less the umask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host_file.h"

namespace ts {

// --- Host files -------------------------------------------------------------------------------

class StagedTemp {
 public:
  StagedTemp() = default;
  StagedTemp(StagedTemp&& other) noexcept;
  StagedTemp& operator=(StagedTemp&& other) noexcept;
  StagedTemp(const StagedTemp&) = delete;
  StagedTemp& operator=(const StagedTemp&) = delete;
  // Deletes the new file unless it was committed.
  ~StagedTemp();

  // The new file for replacing `target`, the leftovers of earlier saves of `target` removed.
  // With `root` (the folder of the drive that holds `target`) the target's folder is opened
  // beneath it, following no link out of it, and the new file, the rename and the folder's sync
  // go through that open folder. 0, or the errno value of the failure (nothing is left then).
  static int create(const std::filesystem::path& target, unsigned new_mode, StagedTemp& out,
                    const std::filesystem::path& root = {});

  bool is_open() const noexcept { return fd_ >= 0; }
  const std::filesystem::path& path() const noexcept { return path_; }
  // Writes all of `bytes`: 0 or the errno value.
  int write(std::string_view bytes) noexcept;
  // Forces what was written onto the disk: 0 or the errno value.
  int sync() noexcept;
  // write, then sync.
  int write_and_sync(std::string_view bytes) noexcept;
  // Forces every file written on the new file's file system onto the disk (one flush for many
  // new files; an error of any file there fails it): 0 or the errno value.
  int sync_file_system() noexcept;
  // Renames the new file onto `target` (the name it was created for, in the same folder) and
  // forces the folder onto the disk: 0 or the errno value (the new file is deleted then). The
  // object holds nothing afterwards.
  int commit(const std::filesystem::path& target) noexcept;
  // The rename of commit alone: 0, and the object then holds only the open folder (for
  // force_folder), or the errno value, and the new file is deleted.
  int rename_onto(const std::filesystem::path& target) noexcept;
  // Forces the folder of the new file (its renames, its new names) onto the disk: 0 or the
  // errno value.
  int force_folder() const noexcept;
  // The device and inode of the new file's folder; {0, 0} when it cannot be told.
  std::pair<std::uint64_t, std::uint64_t> folder_id() const noexcept;
  // Deletes the new file now.
  void discard() noexcept;

 private:
  int fd_ = -1;
  int folder_ = -1;
  std::string name_;
  std::filesystem::path path_;
};

// Forces a folder's entries (a rename, a new name) onto the disk: 0 or the errno value.
int sync_folder(const std::filesystem::path& folder) noexcept;

// Copies the owner (for root), the group (where the system lets the running user) and the mode
// of the file `like` onto the open file `fd`; nothing for a missing `like`.
void take_owner_and_mode(int fd, const std::filesystem::path& like) noexcept;

// --- DOS files --------------------------------------------------------------------------------

// The DOS name that stands for a file's new file (injected faults name it): its extension's
// first two characters after "$" ("X.CLC" -> "X.$CL"), or ".$$$" for a name without extension.
std::string staging_name(std::string_view name);

// Files saved together: each is staged (written in full and forced onto the disk under its new
// file) and only when all are staged are they renamed into place, in staging order, so that the
// last staged file, a stamp that vouches for the others, is the last to change. A failure raises
// the run time's error (with the checks and errors of an OPEN FOR OUTPUT of the name, faults
// injected for staging_name(name) applying to the new file); the new files are deleted and the
// files not yet renamed stay as they were. While a StagedBatch is open, the new files are written
// but forced only with the batch's, and a commit with Last::now hands them to the batch.
class StagedFiles {
 public:
  // When the last file is renamed.
  enum class Last {
    now,
    // Once the run's state file is written (held_files_wait_for_state): a stamp that says the
    // state holds the results of the saved files changes only after the state does.
    after_state,
  };

  StagedFiles() = default;
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  ~StagedFiles();

  void stage(std::string_view name, std::string_view bytes);
  void commit(Last last = Last::now);

  struct Entry {
    std::string name;
    std::string fault_name;
    StagedTemp temp;
    // Written and forced onto the disk; otherwise only written (in a batch).
    bool forced = false;
    std::size_t bytes = 0;
  };

 private:
  std::vector<Entry> staged_;
};

// Many saves made durable together. While a batch is open, the files that StagedFiles commits
// with Last::now wait in it, written but not yet forced; the batch puts them in place at once:
// the new files forced with one sync of their file system (each file's own sync where that
// fails, to tell which one), then renamed into place in the order they were committed, then
// each of their folders forced once. Many files then cost a few disk flushes instead of two
// each, and each file is still either its old content or its whole new one whatever stops the
// run. A failure raises the run time's error for its file, as StagedFiles::commit does: the
// files before it are in place, it and the files after it are deleted and stay as they were.
// A stop signal that comes while the files are renamed waits until all are in place; one that
// ends the program while files wait puts them in place first.
// The batch commits itself when it holds `files` files or `bytes` bytes, so that the open files
// and the data not yet on the disk stay bounded. Until a waiting file is committed its old
// content is what a reader of its name finds: a step that reads one commits the batch first.
// One batch is open at a time; a batch opened inside another one adds to that one.
class StagedBatch {
 public:
  struct Bounds {
    std::size_t files;
    std::size_t bytes;
  };
  static constexpr Bounds kBounds{128, std::size_t{16} << 20};

  explicit StagedBatch(Bounds bounds = kBounds);
  StagedBatch(const StagedBatch&) = delete;
  StagedBatch& operator=(const StagedBatch&) = delete;
  // Puts the waiting files in place without raising and without stopping for a signal (call
  // commit() first on the normal path): here the program is leaving, on an error, a stop signal
  // or a start of another program, and a file that fails is deleted and stays as it was.
  ~StagedBatch();

  // Puts the waiting files in place now (see above for a failure).
  void commit();

 private:
  bool outer_ = false;
};

namespace detail {
// The open batch takes a file that StagedFiles commits alone: false when no batch is open.
bool batch_takes(StagedFiles::Entry& entry);
bool batch_open() noexcept;
// Forces the entries not yet forced onto the disk, in order (with `together`, one sync of each
// file system first): the index of the first that failed (entries.size() when none did) and
// its errno value.
std::pair<std::size_t, int> force_entries(std::vector<StagedFiles::Entry>& entries,
                                          bool together) noexcept;
// The run time's error for a save of the DOS name `name` that failed with `err`.
[[noreturn]] void raise_save_error(std::string_view name, std::string_view detail, int err);
}  // namespace detail

// The open batch's waiting files put in place now; nothing without an open batch.
void commit_staged_batch();

// Whether files committed with Last::after_state wait for the state file (the command line
// turns it on for a run that saves a state file); off, they are renamed at once.
void held_files_wait_for_state(bool on);
// The state file was written: the held files are renamed into place, in the order they were
// held. A file that cannot be renamed is dropped (a missing stamp only costs a recalculation).
void commit_held_files() noexcept;
// The state file was not written: the held files are deleted.
void drop_held_files() noexcept;
// A held file of this host path is dropped (the run deleted or replaced the file).
void drop_held_file(const std::filesystem::path& host) noexcept;

// Back to the start: nothing held, not waiting for the state, every folder looked at afresh
// for leftovers (reset_leftover_scans).
void reset_staged_saves() noexcept;
void reset_leftover_scans() noexcept;

}  // namespace ts
