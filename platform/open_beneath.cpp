// The open of a drive's file: relative to the drive's folder, in one step with the check that
// keeps it there.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/folder_index.h"
#include "platform/host_file.h"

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
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const noexcept { return fd_; }

 private:
  int fd_;
};

// openat() of each component in turn, none of them a link: for kernels without openat2().
int open_each_component(int root_fd, const fs::path& relative, int flags, mode_t mode) {
  Descriptor dir;
  int at = root_fd;
  const fs::path last = relative.filename();
  for (const fs::path& part : relative.parent_path()) {
    Descriptor next(::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) return -1;
    dir = std::move(next);
    at = dir.get();
  }
  return ::openat(at, last.c_str(), flags | O_NOFOLLOW, mode);
}

// Opens `relative` below the folder `base` without following any link or leaving the folder;
// a link or a way out is ELOOP.
int open_below(int base, const fs::path& relative, int flags, unsigned mode) {
  open_how how{};
  how.flags = static_cast<unsigned>(flags);
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const long fd = ::syscall(SYS_openat2, base, relative.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    if (errno == ENOSYS) return open_each_component(base, relative, flags, mode);
    if (errno != EAGAIN && errno != EINTR) break;  // EAGAIN: a rename raced the lookup
  }
  // Leaving the drive (EXDEV) or meeting a link (ELOOP) is one refusal.
  if (errno == EXDEV) errno = ELOOP;
  return -1;
}

// Links inside the drive lead where they lead: the open takes the real location of `path`, below
// the drive's folder, and follows no link at all, so that one swapped in since is refused.
int open_resolved(const fs::path& root, const fs::path& path, int flags, unsigned mode) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(path, ec);
  if (ec || !inside(root, real) || real == root) {
    errno = ELOOP;
    return -1;
  }
  const Descriptor base(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (base.get() < 0) return -1;
  return open_below(base.get(), real.lexically_relative(root), flags, mode);
}

// The part of `path` below `root` when it is one or more plain names (no ".", ".." or empty
// component); none otherwise.
std::optional<fs::path> plain_below(const fs::path& root, const fs::path& path) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p)
    if (p == path.end() || *r != *p) return std::nullopt;
  if (p == path.end()) return std::nullopt;
  fs::path relative;
  for (; p != path.end(); ++p) {
    if (p->empty() || *p == "." || *p == "..") return std::nullopt;
    relative /= *p;
  }
  return relative;
}

// The drives' folders, each opened once and kept for the run together with the folder its path
// led to. A kept folder serves while the path still leads to it (as the folder index last saw, so
// that a check costs no system call) and the path is its own real location, which is looked up
// once per folder: a drive's path that passes through a link resolves as before at every open.
class KeptFolders {
 public:
  // The kept folder of `root`, or -1 when none may serve.
  int descriptor(const fs::path& root) {
    std::optional<FolderId> id = folder_index().identity(root);
    if (!id) {
      struct stat st {};
      if (::stat(root.c_str(), &st) != 0) return -1;
      id = FolderId{st.st_dev, st.st_ino};
    }
    if (const auto it = kept_.find(root.native()); it != kept_.end() && it->second.id == *id)
      return it->second.folder.get();
    std::error_code ec;
    const fs::path real = fs::canonical(root, ec);
    if (ec) return -1;
    Descriptor folder;
    if (real == root) {
      folder = Descriptor(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      struct stat st {};
      if (folder.get() < 0 || ::fstat(folder.get(), &st) != 0) return -1;
      if (FolderId{st.st_dev, st.st_ino} != *id) return -1;  // replaced meanwhile
    }
    if (kept_.size() >= kMaxKept) kept_.clear();
    return (kept_[root.native()] = Kept{*id, std::move(folder)}).folder.get();
  }

 private:
  static constexpr std::size_t kMaxKept = 26;  // a drive letter each; more only in long tests
  struct Kept {
    FolderId id;
    Descriptor folder;  // none when the path is not the folder's real location
  };
  std::map<std::string, Kept, std::less<>> kept_;
};

KeptFolders& kept_folders() {
  static KeptFolders instance;
  return instance;
}
}  // namespace

int open_beneath(const fs::path& root, const fs::path& path, int flags, unsigned mode) noexcept {
  try {
    // The common case, a path of plain names below the drive's folder that crosses no link, is
    // one open below the kept folder; anything else (a link on the way, an error) is opened at
    // its real location, which also gives any error the same number as that open would. A name
    // missing before any link was met is missing there too.
    if (const std::optional<fs::path> relative = plain_below(root, path)) {
      if (const int base = kept_folders().descriptor(root); base >= 0) {
        const int fd = open_below(base, *relative, flags, mode);
        if (fd >= 0 || errno == ENOENT) return fd;
      }
    }
    return open_resolved(root, path, flags, mode);
  } catch (...) {
    errno = ENOMEM;
  }
  return -1;
}

}  // namespace ts
