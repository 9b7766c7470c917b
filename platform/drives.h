// The drive table: DOS drive letters mapped onto host folders, the current drive and a current
// directory per drive. By default drive C: is the process's current folder and its current
// directory is C:\. Host locations are found component by component without regard to case;
// nothing may leave its drive's folder (".." stops at the root, a symbolic link that leads
// outside is error 75).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.h"
#include "platform/folder_index.h"

namespace ts {

class DriveTable {
 public:
  DriveTable();  // C: = the current folder

  // Maps a drive onto a host folder (made absolute); its current directory becomes the root.
  void map(char letter, const std::filesystem::path& folder);
  void clear();  // no drive at all

  bool known(char letter) const;
  std::string letters() const;                           // mapped letters in order, e.g. "CD"
  char last() const;                                     // the last mapped letter, 0 when none
  const std::filesystem::path& root(char letter) const;  // raises 68 for an unmapped drive

  char current_drive() const { return current_; }
  // Makes a mapped drive current; false (nothing changed) for an unmapped one.
  bool set_current_drive(char letter);
  // Current directory of a drive (0: the current drive) as "\" or "\DIR\SUB".
  std::string current_dir(char letter = 0) const;
  DosPath current_path(char letter = 0) const;
  void set_current_dir(const DosPath& dir);

  // Full DOS path of a cleaned name; raises 64 for a bad name and 76 for an unmapped drive.
  DosPath resolve(std::string_view cleaned, bool allow_wildcards = false) const;

  // Host location of a DOS path. Every directory above the last component must exist (else 76);
  // the last component takes the spelling of an existing entry or, when none, stays as given.
  std::filesystem::path host_path(const DosPath& path) const;
  // The same, with what the folder listing says of the last component: none when it does not
  // exist (as far as the folder index knows).
  struct HostEntry {
    std::filesystem::path host;
    std::optional<EntryKind> kind;
  };
  HostEntry host_entry(const DosPath& path) const;
  // True when the path names an existing directory inside its drive.
  bool is_directory(const DosPath& path) const;

  // The names of the folders the drives reach; the file services tell it what they create,
  // rename and delete.
  FolderIndex& folders() const { return folder_index(); }

 private:
  HostEntry find_entry(const std::filesystem::path& dir, std::string_view name,
                       const std::filesystem::path& root) const;

  std::map<char, std::filesystem::path> roots_;
  std::map<char, std::vector<std::string>> current_dirs_;
  char current_ = 'C';
};

}  // namespace ts
