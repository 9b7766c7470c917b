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

#include <filesystem>
#include <string>
#include <string_view>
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
  // Writes all of `bytes` and forces them onto the disk: 0 or the errno value.
  int write_and_sync(std::string_view bytes) noexcept;
  // Renames the new file onto `target` (the name it was created for, in the same folder) and
  // forces the folder onto the disk: 0 or the errno value (the new file is deleted then). The
  // object holds nothing afterwards.
  int commit(const std::filesystem::path& target) noexcept;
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
// files not yet renamed stay as they were.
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

 private:
  struct Entry {
    std::string name;
    std::string fault_name;
    StagedTemp temp;
  };
  std::vector<Entry> staged_;
};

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
