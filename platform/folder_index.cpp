/*
 * Answers name lookups from folder listings held in memory, keyed by the path as spelt and checked
 * against a stamp from stat. Searches go through current(), which costs one stat and lists the
 * folder again when the stamp differs. Updates go through known(), which never touches the disk,
 * then edit the names and take a new stamp, so that the program's own change does not force
 * another listing. Updates run inside update(), where any exception empties the whole index.
 */
#include "platform/folder_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/dos_path.h"

namespace fs = std::filesystem;

namespace ts {

namespace {
// Nanoseconds count too, so two changes within one second can still be told apart.
bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

EntryKind kind_of(unsigned char type) {
  switch (type) {
    case DT_REG:
      return EntryKind::file;
    case DT_DIR:
      return EntryKind::directory;
    case DT_LNK:
      return EntryKind::link;
    // Some file systems do not report a type; that stays distinct from `other`, which is a known
    // type of no interest here.
    case DT_UNKNOWN:
      return EntryKind::unknown;
    default:
      return EntryKind::other;
  }
}

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};
}  // namespace

FolderIndex& folder_index() {
  static FolderIndex instance;
  return instance;
}

// Device and inode show that the path now leads to another folder; the two times show that the
// same folder changed.
bool FolderIndex::Stamp::operator==(const Stamp& other) const {
  return device == other.device && inode == other.inode && same_time(modified, other.modified) &&
         same_time(changed, other.changed);
}

namespace {
// A template because FolderIndex::Stamp is private and cannot be named here, though it can be
// deduced. stat follows links, so a link to a folder gets the stamp of its target. On failure
// `out` is left as it was.
template <class Stamp>
bool stamp_of(const fs::path& dir, Stamp& out) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  out.device = st.st_dev;
  out.inode = st.st_ino;
  out.modified = st.st_mtim;
  out.changed = st.st_ctim;
  return true;
}
}  // namespace

void FolderIndex::restamp(const fs::path& dir, Folder& folder) {
  // A failure may be ignored: the old stamp stays, and the next current() checks the folder again.
  stamp_of(dir, folder.stamp);
}

FolderIndex::Folder* FolderIndex::current(const fs::path& dir) {
  Stamp now;
  if (!stamp_of(dir, now)) {
    folders_.erase(dir.native());
    return nullptr;
  }
  auto it = folders_.find(dir.native());
  if (it != folders_.end() && it->second.stamp == now) return &it->second;
  // Read after the stamp was taken: a change while reading shows as a new stamp next time.
  std::unique_ptr<DIR, DirCloser> handle(::opendir(dir.c_str()));
  if (!handle) {
    if (it != folders_.end()) folders_.erase(it);
    return nullptr;
  }
  // Built aside and stored only when complete, so an exception midway leaves the old listing with
  // its old stamp, and the next use reads again.
  Folder folder;
  folder.stamp = now;
  while (const dirent* e = ::readdir(handle.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    folder.names[dos_upper(name)].push_back({std::string(name), kind_of(e->d_type)});
  }
  return &(folders_[dir.native()] = std::move(folder));
}

FolderIndex::Folder* FolderIndex::known(const fs::path& dir) {
  const auto it = folders_.find(dir.native());
  return it == folders_.end() ? nullptr : &it->second;
}

std::optional<FolderId> FolderIndex::identity(const fs::path& dir) const {
  const auto it = folders_.find(dir.native());
  if (it == folders_.end()) return std::nullopt;
  return FolderId{it->second.stamp.device, it->second.stamp.inode};
}

std::optional<FolderEntry> FolderIndex::find(const fs::path& dir, std::string_view name) {
  const Folder* folder = current(dir);
  if (folder == nullptr) return std::nullopt;
  const auto it = folder->names.find(dos_upper(name));
  if (it == folder->names.end() || it->second.empty()) return std::nullopt;
  // With "Data.txt" and "DATA.TXT" listed in that order, "DATA.TXT" finds the second, while
  // "data.txt" matches neither exactly and gets the first.
  for (const FolderEntry& e : it->second)
    if (e.name == name) return e;
  return it->second.front();
}

std::vector<FolderEntry> FolderIndex::starting_with(const fs::path& dir, std::string_view prefix) {
  std::vector<FolderEntry> out;
  const Folder* folder = current(dir);
  if (folder == nullptr) return out;
  const std::string upper = dos_upper(prefix);
  // Keys are sorted, so those sharing a prefix stand together: for "AB" among "AA", "AB", "ABC"
  // and "B", the loop starts at "AB" and stops at "B".
  for (auto it = folder->names.lower_bound(upper);
       it != folder->names.end() && std::string_view(it->first).starts_with(upper); ++it)
    out.insert(out.end(), it->second.begin(), it->second.end());
  return out;
}

void FolderIndex::added(const fs::path& entry, EntryKind kind) noexcept {
  update([&] { add(entry, kind); });
}

void FolderIndex::removed(const fs::path& entry) noexcept {
  update([&] { remove(entry); });
}

void FolderIndex::add(const fs::path& entry, EntryKind kind) {
  const fs::path dir = entry.parent_path();
  Folder* folder = known(dir);
  // A folder not read yet needs no update, since its first listing will show the entry.
  if (folder == nullptr) return;
  const std::string name = entry.filename().string();
  std::vector<FolderEntry>& same = folder->names[dos_upper(name)];
  // Compared by exact spelling: an entry made again only changes its kind instead of appearing
  // twice.
  const auto it =
      std::find_if(same.begin(), same.end(), [&](const FolderEntry& e) { return e.name == name; });
  if (it != same.end())
    it->kind = kind;
  else
    same.push_back({name, kind});
  // The change must already be on the disk by now; a stamp taken before it would differ at the
  // next use and cost a new listing.
  restamp(dir, *folder);
}

void FolderIndex::remove(const fs::path& entry) {
  const fs::path dir = entry.parent_path();
  Folder* folder = known(dir);
  if (folder == nullptr) return;
  const std::string name = entry.filename().string();
  if (const auto it = folder->names.find(dos_upper(name)); it != folder->names.end()) {
    // Only the exact spelling goes; names differing in case stay under the same key.
    std::erase_if(it->second, [&](const FolderEntry& e) { return e.name == name; });
    if (it->second.empty()) folder->names.erase(it);
  }
  restamp(dir, *folder);
}

void FolderIndex::renamed(const fs::path& from, const fs::path& to) noexcept {
  update([&] {
    // The kind is looked up before remove() erases it, and stays unknown when the source folder
    // was never read.
    EntryKind kind = EntryKind::unknown;
    if (const Folder* folder = known(from.parent_path())) {
      const std::string name = from.filename().string();
      if (const auto it = folder->names.find(dos_upper(name)); it != folder->names.end())
        for (const FolderEntry& e : it->second)
          if (e.name == name) kind = e.kind;
    }
    // Removing comes first, so that a rename to the same path does not erase the entry just added.
    remove(from);
    add(to, kind);
  });
}

}  // namespace ts
