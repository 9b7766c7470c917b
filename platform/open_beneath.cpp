// The open of a drive's file: relative to the drive's folder, in one step with the check that
// keeps it there.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/host_file.h"
#include "platform/rt_error.h"

namespace fs = std::filesystem;

namespace ts {

namespace {
bool inside(const fs::path& root, const fs::path& candidate) {
  auto c = candidate.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++c)
    if (c == candidate.end() || *r != *c) return false;
  return true;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// openat() of each component in turn, none of them a link: for kernels without openat2().
int open_each_component(int root_fd, const fs::path& relative, int flags, mode_t mode) {
  Descriptor dir;
  int at = root_fd;
  const fs::path last = relative.filename();
  for (const fs::path& part : relative.parent_path()) {
    const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return -1;
    Descriptor previous{dir.fd};
    dir.fd = next;
    at = next;
  }
  return ::openat(at, last.c_str(), flags | O_NOFOLLOW, mode);
}
}  // namespace

int open_beneath(const fs::path& root, const fs::path& path, int flags, unsigned mode) noexcept {
  try {
    // Links inside the drive lead where they lead; the open then takes the real location, below
    // the drive's folder, and follows no link at all: one swapped in since is refused, not used.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec || !inside(root, real) || real == root) {
      errno = ELOOP;
      return -1;
    }
    const fs::path relative = real.lexically_relative(root);
    Descriptor base{::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (base.fd < 0) return -1;
    open_how how{};
    how.flags = static_cast<unsigned>(flags);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    for (int attempt = 0; attempt < 8; ++attempt) {
      const long fd = ::syscall(SYS_openat2, base.fd, relative.c_str(), &how, sizeof how);
      if (fd >= 0) return static_cast<int>(fd);
      if (errno == ENOSYS) return open_each_component(base.fd, relative, flags, mode);
      if (errno != EAGAIN && errno != EINTR) break;  // EAGAIN: a rename raced the lookup
    }
    // Leaving the drive (EXDEV) or meeting a link (ELOOP) is one refusal.
    if (errno == EXDEV) errno = ELOOP;
  } catch (...) {
    errno = ENOMEM;
  }
  return -1;
}

}  // namespace ts
