#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/folder_index.h"
#include "platform/staged_save.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::size_t kSuffixDigits = 16;

bool is_hex_suffix(std::string_view text) {
  if (text.size() != kSuffixDigits) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Names in a folder that have the pattern of a staged save's new file, found once per folder
// and run: a leftover can only come from a run that ended before this one looked.
class Leftovers {
 public:
  // Removes the leftovers of `target` that no live save holds.
  void remove_for(const std::filesystem::path& target) {
    const std::lock_guard guard(mutex_);
    const std::string folder = target.parent_path().string();
    auto found = folders_.find(folder);
    if (found == folders_.end()) found = folders_.emplace(folder, scan(folder)).first;
    const std::string prefix = concat({".", target.filename().string(), "."});
    auto& names = found->second;
    for (auto it = names.begin(); it != names.end();) {
      if (it->size() == prefix.size() + kSuffixDigits && it->starts_with(prefix)) {
        remove_if_unheld(target.parent_path() / *it);
        it = names.erase(it);
      } else {
        ++it;
      }
    }
  }

  void clear() {
    const std::lock_guard guard(mutex_);
    folders_.clear();
  }

 private:
  static std::vector<std::string> scan(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (!name.starts_with('.') || name.size() < kSuffixDigits + 3) continue;
      const std::size_t dot = name.size() - kSuffixDigits - 1;
      if (name[dot] == '.' && is_hex_suffix(name.substr(dot + 1))) names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
  }

  // A live save holds its new file locked; a file nobody holds belongs to a save that ended.
  static void remove_if_unheld(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      ::unlink(path.c_str());
      folder_index().removed(path);
    }
    ::close(fd);
  }

  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> folders_;
};

Leftovers& leftovers() {
  static Leftovers instance;
  return instance;
}

}  // namespace

void take_owner_and_mode(int fd, const std::filesystem::path& like) noexcept {
  struct stat st {};
  if (::stat(like.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // Root may give the file its owner back; anyone may keep a group they belong to. A change of
  // owner clears the set-id bits, so the mode comes last.
  const bool owner_kept = ::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) == 0;
  if (!owner_kept && st.st_gid != ::getegid()) {
    [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  }
  ::fchmod(fd, st.st_mode & 07777);
}

int sync_folder(const std::filesystem::path& folder) noexcept {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int result = 0;
  // Some file systems cannot force a folder; what they hold is then as safe as they make it.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) result = errno;
  ::close(fd);
  return result;
}

StagedTemp::StagedTemp(StagedTemp&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {
  other.path_.clear();
}

StagedTemp& StagedTemp::operator=(StagedTemp&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

StagedTemp::~StagedTemp() {
  discard();
}

void StagedTemp::discard() noexcept {
  if (!path_.empty()) {
    ::unlink(path_.c_str());
    folder_index().removed(path_);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

int StagedTemp::create(const std::filesystem::path& target, unsigned new_mode, StagedTemp& out) {
  out.discard();
  leftovers().remove_for(target);
  struct stat st {};
  const bool replaces = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const unsigned mode = replaces ? (st.st_mode & 0777) : new_mode;
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::filesystem::path created;
    const int fd = open_unique_beside(target, mode, created);
    if (fd < 0) return errno;
    StagedTemp temp;
    temp.fd_ = fd;
    temp.path_ = std::move(created);
    folder_index().added(temp.path_, EntryKind::file);
    if (::flock(fd, LOCK_EX) != 0) return errno;
    // Another run's removal of leftovers may have taken the name before the lock was held.
    struct stat own {};
    if (::fstat(fd, &own) != 0) return errno;
    if (own.st_nlink == 0) {
      temp.path_.clear();
      continue;
    }
    if (replaces) take_owner_and_mode(fd, target);
    out = std::move(temp);
    return 0;
  }
  return EEXIST;
}

int StagedTemp::write_and_sync(std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd_) == 0 ? 0 : errno;
}

int StagedTemp::commit(const std::filesystem::path& target) noexcept {
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    const int err = errno;
    discard();
    return err;
  }
  folder_index().renamed(path_, target);
  path_.clear();
  discard();
  return sync_folder(target.parent_path());
}

void reset_leftover_scans() noexcept {
  leftovers().clear();
}

}  // namespace ts
