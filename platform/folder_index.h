// The names of the host folders that the drives reach, kept in memory, so that finding a name
// without regard to case, testing whether it exists and searching by pattern cost no read of
// the folder. A folder is read once, on first use. The layer's own creates, renames and deletes
// keep its names current (`added`, `removed`, `renamed`); every other change shows in the
// folder's change time, which each use compares with the one recorded, reading the folder again
// when they differ. A name the index holds may still be gone (removed by another process since):
// callers that need the entry itself look at it; a name the index lacks is missing.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ts {

// What the folder listing says an entry is (links are not followed).
enum class EntryKind : unsigned char { file, directory, link, other, unknown };

// The device and inode of a folder: which folder a path led to.
struct FolderId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderId&) const = default;
};

struct FolderEntry {
  std::string name;  // the host spelling
  EntryKind kind = EntryKind::unknown;
};

class FolderIndex {
 public:
  // The entry of folder `dir` whose name equals `name` without regard to case: the one spelt
  // exactly so when there is one, else the first that the folder listed; none when no name
  // matches or the folder cannot be read.
  std::optional<FolderEntry> find(const std::filesystem::path& dir, std::string_view name);
  // The entries of `dir` whose names begin with `prefix` without regard to case, ordered by
  // their upper-case names (an empty prefix: every entry).
  std::vector<FolderEntry> starting_with(const std::filesystem::path& dir, std::string_view prefix);

  // The layer made, removed or renamed the entry at a host path (nothing happens for a folder
  // not read yet; should memory run out, the index starts afresh).
  void added(const std::filesystem::path& entry, EntryKind kind) noexcept;
  void removed(const std::filesystem::path& entry) noexcept;
  void renamed(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

  // Which folder `dir` led to when the index last read or checked it (every find and search
  // checks it); none for a folder not read. No look at the disk.
  std::optional<FolderId> identity(const std::filesystem::path& dir) const;

  void clear() noexcept { folders_.clear(); }

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const Stamp& other) const;
  };
  struct Folder {
    Stamp stamp;
    // Entries by their upper-case names; names that differ only in case share one key, in the
    // order the folder listed them.
    std::map<std::string, std::vector<FolderEntry>, std::less<>> names;
  };

  // The current index of a folder, read again when its stamp changed; null when the folder
  // cannot be read.
  Folder* current(const std::filesystem::path& dir);
  // The index of a folder already read, for an update by the layer; null otherwise.
  Folder* known(const std::filesystem::path& dir);
  static void restamp(const std::filesystem::path& dir, Folder& folder);
  void add(const std::filesystem::path& entry, EntryKind kind);
  void remove(const std::filesystem::path& entry);
  // Runs an update; a failure drops everything read.
  template <class Update>
  void update(Update&& op) noexcept {
    try {
      op();
    } catch (...) {
      clear();
    }
  }

  std::unordered_map<std::string, Folder> folders_;
};

// The process-wide index (reset_dos clears it).
FolderIndex& folder_index();

}  // namespace ts
