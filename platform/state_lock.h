// One run per state file: a run holds an advisory lock (flock) on the file "<state>.lock" beside
// its state file from before the file is read until after it is written back, so that two runs
// on one state file cannot both compute from the same block and overwrite each other's result.
// The lock file itself stays (empty); only the lock on it counts, and the system drops it when
// the process ends, however it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace ts {

class StateFileLock {
 public:
  // How long a run waits for another run on the same state file to end.
  static constexpr std::chrono::milliseconds kWait{2000};

  // Takes the lock of the state file `target` (state_file_target), waiting up to `wait` while
  // another run holds it. Nothing, and a message in `error`, when it is still held then or the
  // lock file cannot be made.
  static std::optional<StateFileLock> acquire(const std::filesystem::path& target,
                                              std::chrono::milliseconds wait, std::string& error);

  StateFileLock(StateFileLock&& other) noexcept;
  StateFileLock& operator=(StateFileLock&& other) noexcept;
  StateFileLock(const StateFileLock&) = delete;
  StateFileLock& operator=(const StateFileLock&) = delete;
  ~StateFileLock();

 private:
  explicit StateFileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The lock file of a state file: "<target>.lock".
std::filesystem::path state_lock_path(const std::filesystem::path& target);

}  // namespace ts
