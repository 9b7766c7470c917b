#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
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

std::string random_suffix() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^
                                             static_cast<unsigned>(::getpid())};
  char suffix[kSuffixDigits + 1];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
  return suffix;
}

// Names in a folder that have the pattern of a staged save's new file, found once per folder
// and run: a leftover can only come from a run that ended before this one looked.
class Leftovers {
 public:
  // Removes the leftovers of the file `name` of the open folder `folder` that no live save holds.
  void remove_for(int folder, const std::filesystem::path& folder_path, std::string_view name) {
    const std::lock_guard guard(mutex_);
    auto found = folders_.find(folder_path.string());
    if (found == folders_.end()) found = folders_.emplace(folder_path.string(), scan(folder)).first;
    const std::string prefix = concat({".", name, "."});
    auto& names = found->second;
    for (auto it = names.begin(); it != names.end();) {
      if (it->size() == prefix.size() + kSuffixDigits && it->starts_with(prefix)) {
        remove_if_unheld(folder, folder_path, *it);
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
  static std::vector<std::string> scan(int folder) {
    std::vector<std::string> names;
    const int own = ::dup(folder);
    if (own < 0) return names;
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
      ::close(own);
      return names;
    }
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
  static void remove_if_unheld(int folder, const std::filesystem::path& folder_path,
                               const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      ::unlinkat(folder, name.c_str(), 0);
      folder_index().removed(folder_path / name);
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

void take_owner_and_mode_of(int fd, const struct stat& st) noexcept {
  // Root may give the file its owner back; anyone may keep a group they belong to. A change of
  // owner clears the set-id bits, so the mode comes last.
  const bool owner_kept = ::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) == 0;
  if (!owner_kept && st.st_gid != ::getegid()) {
    [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  }
  ::fchmod(fd, st.st_mode & 07777);
}

// The folder of a save, open for the new file, the rename and the folder's sync; beneath the
// drive's folder `root` when there is one, so that a link swapped in on the way is refused.
int open_folder(const std::filesystem::path& folder, const std::filesystem::path& root) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (root.empty() || folder.lexically_normal() == root.lexically_normal())
    return ::open(folder.empty() ? "." : folder.c_str(), kFlags);
  return open_beneath(root, folder, kFlags, 0);
}

int force_open_folder(int folder) noexcept {
  // Some file systems cannot force a folder; what they hold is then as safe as they make it.
  if (::fsync(folder) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
  return 0;
}

}  // namespace

void take_owner_and_mode(int fd, const std::filesystem::path& like) noexcept {
  struct stat st {};
  if (::stat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode)) take_owner_and_mode_of(fd, st);
}

int sync_folder(const std::filesystem::path& folder) noexcept {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = force_open_folder(fd);
  ::close(fd);
  return result;
}

StagedTemp::StagedTemp(StagedTemp&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      folder_(std::exchange(other.folder_, -1)),
      name_(std::move(other.name_)),
      path_(std::move(other.path_)) {
  other.name_.clear();
  other.path_.clear();
}

StagedTemp& StagedTemp::operator=(StagedTemp&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = std::exchange(other.fd_, -1);
    folder_ = std::exchange(other.folder_, -1);
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    other.name_.clear();
    other.path_.clear();
  }
  return *this;
}

StagedTemp::~StagedTemp() {
  discard();
}

void StagedTemp::discard() noexcept {
  if (!name_.empty() && folder_ >= 0) {
    ::unlinkat(folder_, name_.c_str(), 0);
    folder_index().removed(path_);
  }
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
  fd_ = -1;
  folder_ = -1;
  name_.clear();
  path_.clear();
}

int StagedTemp::create(const std::filesystem::path& target, unsigned new_mode, StagedTemp& out,
                       const std::filesystem::path& root) {
  out.discard();
  const std::string target_name = target.filename().string();
  StagedTemp temp;
  temp.folder_ = open_folder(target.parent_path(), root);
  if (temp.folder_ < 0) return errno;
  leftovers().remove_for(temp.folder_, target.parent_path(), target_name);
  struct stat st {};
  const bool replaces =
      ::fstatat(temp.folder_, target_name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
  const mode_t mode = replaces ? (st.st_mode & 0777) : static_cast<mode_t>(new_mode);
  const std::string base = concat({".", target_name, "."});
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base + random_suffix();
    const int fd = ::openat(temp.folder_, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    temp.fd_ = fd;
    temp.name_ = std::move(name);
    temp.path_ = target.parent_path() / temp.name_;
    folder_index().added(temp.path_, EntryKind::file);
    if (::flock(fd, LOCK_EX) != 0) return errno;
    // Another run's removal of leftovers may have taken the name before the lock was held.
    struct stat own {};
    if (::fstat(fd, &own) != 0) return errno;
    if (own.st_nlink == 0) {
      folder_index().removed(temp.path_);
      temp.name_.clear();
      ::close(std::exchange(temp.fd_, -1));
      continue;
    }
    if (replaces) take_owner_and_mode_of(fd, st);
    out = std::move(temp);
    return 0;
  }
  return EEXIST;
}

int StagedTemp::write(std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int StagedTemp::sync() noexcept {
  return ::fsync(fd_) == 0 ? 0 : errno;
}

int StagedTemp::write_and_sync(std::string_view bytes) noexcept {
  const int err = write(bytes);
  return err != 0 ? err : sync();
}

int StagedTemp::sync_file_system() noexcept {
  return ::syncfs(fd_) == 0 ? 0 : errno;
}

int StagedTemp::rename_onto(const std::filesystem::path& target) noexcept {
  const std::string target_name = target.filename().string();
  if (::renameat(folder_, name_.c_str(), folder_, target_name.c_str()) != 0) {
    const int err = errno;
    discard();
    return err;
  }
  folder_index().renamed(path_, target);
  name_.clear();
  path_.clear();
  ::close(std::exchange(fd_, -1));
  return 0;
}

int StagedTemp::force_folder() const noexcept {
  return force_open_folder(folder_);
}

std::pair<std::uint64_t, std::uint64_t> StagedTemp::folder_id() const noexcept {
  struct stat st {};
  if (folder_ < 0 || ::fstat(folder_, &st) != 0) return {0, 0};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

int StagedTemp::commit(const std::filesystem::path& target) noexcept {
  if (const int err = rename_onto(target); err != 0) return err;
  const int result = force_folder();
  discard();
  return result;
}

void reset_leftover_scans() noexcept {
  leftovers().clear();
}

}  // namespace ts
