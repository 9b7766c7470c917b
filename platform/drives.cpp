/*
 * Finds the place on the host disk that a DOS name stands for. resolve completes a name with the
 * current drive and that drive's own current directory; host_entry then walks the components down
 * from the drive's folder, looking each one up through find_entry in the folder index. Links are
 * checked on the way, so a path is refused as soon as one leads outside the drive.
 */
#include "platform/drives.h"

#include <system_error>

#include "platform/rt_error.h"

namespace fs = std::filesystem;

namespace ts {

namespace {
char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares whole components, not characters: /srv/data2 is not inside /srv/data. The root counts
// as inside itself.
bool inside(const fs::path& root, const fs::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}

// The real location of an entry, symbolic links followed; raises 75 when it lies outside the
// drive or is a link that leads nowhere.
void check_inside(const fs::path& root, const fs::path& entry) {
  std::error_code ec;
  const auto link = fs::symlink_status(entry, ec);
  if (ec || !fs::exists(link)) return;  // a new name: its directory was checked already
  const fs::path real = fs::canonical(entry, ec);
  if (ec || !inside(root, real)) raise_error(75, entry.string());
}
}  // namespace

DriveTable::DriveTable() {
  map('C', fs::current_path());
}

void DriveTable::map(char letter, const fs::path& folder) {
  letter = upper(letter);
  if (letter < 'A' || letter > 'Z') raise_error(68, std::string(1, letter));
  std::error_code ec;
  // Links are resolved here because check_inside compares this root with canonical paths; a root
  // still spelled through a link would make its own entries look foreign.
  fs::path root = fs::weakly_canonical(fs::absolute(folder), ec);
  if (ec) root = fs::absolute(folder).lexically_normal();
  roots_[letter] = root;
  current_dirs_[letter].clear();
  // clear() leaves current_ as it was, so the first drive mapped afterwards may have to take over:
  // with C: gone, mapping D: makes D: current.
  if (!known(current_)) current_ = letter;
}

void DriveTable::clear() {
  roots_.clear();
  current_dirs_.clear();
}

bool DriveTable::known(char letter) const {
  return roots_.contains(upper(letter));
}

std::string DriveTable::letters() const {
  std::string out;
  for (const auto& [letter, root] : roots_) out += letter;
  return out;
}

char DriveTable::last() const {
  return roots_.empty() ? 0 : roots_.rbegin()->first;
}

const fs::path& DriveTable::root(char letter) const {
  const auto it = roots_.find(upper(letter));
  if (it == roots_.end()) raise_error(68, std::string(1, letter));
  return it->second;
}

bool DriveTable::set_current_drive(char letter) {
  if (!known(letter)) return false;
  current_ = upper(letter);
  return true;
}

std::string DriveTable::current_dir(char letter) const {
  return current_path(letter).dir_text();
}

DosPath DriveTable::current_path(char letter) const {
  DosPath out;
  out.drive = letter == 0 ? current_ : upper(letter);
  // A drive without an entry, even an unmapped one, yields its root and no error; resolve
  // therefore tests the drive before it asks.
  if (const auto it = current_dirs_.find(out.drive); it != current_dirs_.end())
    out.parts = it->second;
  return out;
}

void DriveTable::set_current_dir(const DosPath& dir) {
  // The letter is used as the key unchanged, so it must be upper case already, as resolve delivers
  // it. Whether the directory exists is not tested here.
  current_dirs_[dir.drive] = dir.parts;
}

DosPath DriveTable::resolve(std::string_view cleaned, bool allow_wildcards) const {
  if (cleaned.empty()) raise_error(64);
  const ParsedDosPath parsed = parse_dos_path(cleaned, allow_wildcards);
  // The name is parsed first, so a malformed name on an unmapped drive raises 64, not 76.
  const char drive = parsed.drive == 0 ? current_ : parsed.drive;
  if (!known(drive)) raise_error(76, cleaned);
  return fold_dos_path(parsed, current_path(drive));
}

DriveTable::HostEntry DriveTable::find_entry(const fs::path& dir, std::string_view name,
                                             const fs::path& root) const {
  const std::optional<FolderEntry> entry = folder_index().find(dir, name);
  // A missing entry is no error: the path with the name as given is where a new file would be
  // created.
  if (!entry) return {dir / std::string(name), std::nullopt};
  fs::path found = dir / entry->name;
  // Only a link can lead elsewhere: every other entry of a folder inside the drive is inside.
  if (entry->kind == EntryKind::link || entry->kind == EntryKind::unknown)
    check_inside(root, found);
  return {std::move(found), entry->kind};
}

DriveTable::HostEntry DriveTable::host_entry(const DosPath& path) const {
  const fs::path& base = root(path.drive);
  HostEntry here{base, EntryKind::directory};
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    here = find_entry(here.host, path.parts[i], base);
    // A link or an entry of unknown kind may still be a directory, so the disk is asked before 76
    // is raised. The last component is exempt and may be missing or a file.
    if (i + 1 < path.parts.size() && here.kind != EntryKind::directory) {
      std::error_code ec;
      if (!here.kind || !fs::is_directory(here.host, ec)) raise_error(76, path.text());
    }
  }
  return here;
}

fs::path DriveTable::host_path(const DosPath& path) const {
  return host_entry(path).host;
}

bool DriveTable::is_directory(const DosPath& path) const {
  try {
    std::error_code ec;
    return fs::is_directory(host_path(path), ec);
  } catch (const RuntimeError&) {
    // An unmapped drive (68), a missing folder above (76) or a link leading outside (75) all count
    // as no directory.
    return false;
  }
}

}  // namespace ts
