#include "platform/state_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace ts {

std::filesystem::path state_lock_path(const std::filesystem::path& target) {
  std::filesystem::path lock = target;
  lock += ".lock";
  return lock;
}

std::optional<StateFileLock> StateFileLock::acquire(const std::filesystem::path& target,
                                                    std::chrono::milliseconds wait,
                                                    std::string& error) {
  const std::filesystem::path path = state_lock_path(target);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  StateFileLock lock(fd);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = path.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
  error = target.string() + " is in use by another run (waited " + std::to_string(seconds) +
          (seconds == 1 ? " second" : " seconds") + "); run again when that run has ended";
  return std::nullopt;
}

StateFileLock::StateFileLock(StateFileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StateFileLock& StateFileLock::operator=(StateFileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StateFileLock::~StateFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace ts
