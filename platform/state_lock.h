// Advisory locks (flock) on lock files, held for the life of an object; the system drops them
// when the process ends, however it ends. A lock file itself stays (empty); only the lock on it
// counts.
//
// One run per state file: a run holds the lock of the file "<state>.lock" beside its state file
// from before the file is read until after it is written back, so that two runs on one state
// file cannot both compute from the same block and overwrite each other's result. The lock file
// takes the state file's mode, and its owner and group where the running user may, so that
// whoever may use the state file may take its lock.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace ts {

class FileLock {
 public:
  enum class Outcome { taken, busy, failed };

  // Takes the lock of `lock_file` (made when missing: `new_mode` less the umask, then the mode,
  // owner and group of `like` where it exists and the running user may), waiting up to `wait`
  // while another process holds it. `failed` sets `error` to the reason and `err` to its errno
  // value.
  static Outcome acquire(const std::filesystem::path& lock_file, unsigned new_mode,
                         const std::filesystem::path& like, std::chrono::milliseconds wait,
                         std::optional<FileLock>& out, std::string& error, int& err);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

class StateFileLock {
 public:
  // How long a run waits for another run on the same state file to end.
  static constexpr std::chrono::milliseconds kWait{2000};

  // Takes the lock of the state file `target` (state_file_target), waiting up to `wait` while
  // another run holds it. Nothing, and a message in `error`, when it is still held then or the
  // lock file cannot be made.
  static std::optional<StateFileLock> acquire(const std::filesystem::path& target,
                                              std::chrono::milliseconds wait, std::string& error);

 private:
  explicit StateFileLock(FileLock lock) : lock_(std::move(lock)) {}
  FileLock lock_;
};

// The lock file of a state file: "<target>.lock".
std::filesystem::path state_lock_path(const std::filesystem::path& target);

}  // namespace ts
