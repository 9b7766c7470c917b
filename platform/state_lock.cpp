/*
 * Takes an flock on a lock file by polling until a deadline, and ties the lock to an object that
 * owns the descriptor. Closing that descriptor is what releases the lock, so moves hand it over
 * and leave -1 behind. StateFileLock builds on this: it derives the lock's name from the state
 * file and turns a busy outcome into a message for the user.
 */
#include "platform/state_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/staged_save.h"

namespace ts {

std::filesystem::path state_lock_path(const std::filesystem::path& target) {
  // += adds to the last name itself, giving /d/state.lock; /= would add a path component.
  std::filesystem::path lock = target;
  lock += ".lock";
  return lock;
}

FileLock::Outcome FileLock::acquire(const std::filesystem::path& lock_file, unsigned new_mode,
                                    const std::filesystem::path& like,
                                    std::chrono::milliseconds wait, std::optional<FileLock>& out,
                                    std::string& error, int& err) {
  // Read access is all a lock needs, so that a lock file made by another user with the rights
  // of `like` serves everyone who may use that file.
  const int fd = ::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                        static_cast<mode_t>(new_mode));
  if (fd < 0) {
    err = errno;
    error = lock_file.string() + ": " + std::strerror(err);
    return Outcome::failed;
  }
  // From here the object owns the descriptor, so each early return closes it.
  FileLock lock(fd);
  take_owner_and_mode(fd, like);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // A non-blocking try keeps the wait bounded. It comes before the deadline test, so a wait of
    // zero still tries once.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      out.emplace(std::move(lock));
      return Outcome::taken;
    }
    // EWOULDBLOCK means another holder and EINTR an interrupted call; both are worth another try.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      err = errno;
      error = lock_file.string() + ": " + std::strerror(err);
      return Outcome::failed;
    }
    if (std::chrono::steady_clock::now() >= deadline) return Outcome::busy;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<StateFileLock> StateFileLock::acquire(const std::filesystem::path& target,
                                                    std::chrono::milliseconds wait,
                                                    std::string& error) {
  std::optional<FileLock> lock;
  int err = 0;
  switch (FileLock::acquire(state_lock_path(target), 0600, target, wait, lock, error, err)) {
    case FileLock::Outcome::taken:
      return StateFileLock(std::move(*lock));
    case FileLock::Outcome::failed:
      return std::nullopt;
    case FileLock::Outcome::busy:
      break;
  }
  // The cast drops fractions, so 1500 ms is reported as "1 second".
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
  error = target.string() + " is in use by another run (waited " + std::to_string(seconds) +
          (seconds == 1 ? " second" : " seconds") + "); run again when that run has ended";
  return std::nullopt;
}

}  // namespace ts
