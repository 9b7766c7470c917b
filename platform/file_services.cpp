#include "platform/file_services.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/dos.h"
#include "platform/host_file.h"
#include "platform/rt_error.h"
#include "platform/wildcard.h"

namespace fs = std::filesystem;

namespace ts {

namespace {
struct DirEntry {
  std::string name;
  unsigned attributes = 0;
  std::int64_t size = 0;
  fs::path host;
  DosPath path;
};

// The attributes and size of a listed entry, links followed; none when the entry is gone.
std::optional<DirEntry> listed_entry(const fs::path& host, std::string_view name) {
  struct stat st {};
  DirEntry e;
  e.name = std::string(name);
  e.host = host;
  if (::stat(host.c_str(), &st) == 0) {
    e.attributes = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
    if ((st.st_mode & S_IWUSR) == 0) e.attributes |= kAttrReadOnly;
    if (!S_ISDIR(st.st_mode)) e.size = static_cast<std::int64_t>(st.st_size);
  } else if (::lstat(host.c_str(), &st) == 0) {
    e.attributes = kAttrArchive;  // a link that leads nowhere
  } else {
    return std::nullopt;
  }
  if (name.starts_with('.')) e.attributes |= kAttrHidden;
  return e;
}

// Writes what a file number has buffered for a host file; a failure is the error of that
// file's own close.
void flush_quietly(const fs::path& host) {
  try {
    dos().flush_output(host);
  } catch (const RuntimeError&) {
  }
}

// The part of a pattern that every matching name begins with: its base name up to the first
// wildcard.
std::string_view literal_prefix(std::string_view pattern) {
  const auto dot = pattern.rfind('.');
  if (dot != std::string_view::npos && dot != 0) pattern = pattern.substr(0, dot);
  return pattern.substr(0, pattern.find_first_of("*?"));
}

// The directory search: entries of the pattern's directory whose names match it and whose
// attributes the mask allows, sorted by name. A bad or missing directory finds nothing. Only
// the names that match are looked at on the disk.
std::vector<DirEntry> find_entries(std::string_view pattern, unsigned mask) {
  std::vector<DirEntry> out;
  try {
    const DosPattern split = split_dos_pattern(clean_dos_name(pattern));
    if (split.name.empty()) return out;
    const DriveTable& drives = dos().drives();
    DosPath dir = split.directory.empty() ? drives.current_path() : drives.resolve(split.directory);
    parse_dos_path(split.name, true);  // refuses characters no name may hold
    const fs::path host_dir = dir.parts.empty() ? drives.root(dir.drive) : drives.host_path(dir);
    for (const FolderEntry& listed :
         drives.folders().starting_with(host_dir, literal_prefix(split.name))) {
      if (!dos_wildcard_match(split.name, listed.name)) continue;
      const fs::path host = host_dir / listed.name;
      flush_quietly(host);  // the size counts what a file number has buffered
      std::optional<DirEntry> e = listed_entry(host, listed.name);
      if (!e || (e->attributes & (kAttrHidden | kAttrSystem | kAttrDirectory) & ~mask) != 0)
        continue;
      e->path = dir;
      e->path.parts.push_back(e->name);
      out.push_back(std::move(*e));
    }
  } catch (const RuntimeError&) {
    return {};
  }
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
    const std::string ua = dos_upper(a.name);
    const std::string ub = dos_upper(b.name);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return out;
}

// Resolves a name that must be a file of a drive, not a device.
struct FileRef {
  DosPath path;
  fs::path host;
  std::optional<EntryKind> kind;  // none: the name does not exist
};
FileRef file_ref(std::string_view name) {
  const std::string cleaned = clean_dos_name(name);
  if (cleaned.empty()) raise_error(64);
  if (classify_device(cleaned).kind != DeviceKind::none) raise_error(75, cleaned);
  FileRef ref;
  ref.path = dos().drives().resolve(cleaned);
  if (ref.path.parts.empty()) raise_error(75, cleaned);
  auto entry = dos().drives().host_entry(ref.path);
  ref.host = std::move(entry.host);
  ref.kind = entry.kind;
  return ref;
}

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec) && !fs::is_directory(p, ec);
}
// A name the folder index does not hold is no file, without a look at the disk.
bool is_file(const FileRef& ref) {
  return ref.kind && is_file(ref.host);
}

FolderIndex& folders() {
  return dos().drives().folders();
}

bool host_remove(const fs::path& host, std::error_code& ec) {
  const bool gone = fs::remove(host, ec);
  folders().removed(host);
  return gone;
}

void refuse_open(const fs::path& host, std::string_view name) {
  if (dos().files().find_host(host)) raise_error(55, name);
}

// A service that reports by status: its failure is a value, never offered to the error handler.
int status_of(auto&& op) {
  const QuietErrors quiet;
  try {
    op();
    return 0;
  } catch (const RuntimeError& e) {
    return e.number();
  }
}

void host_rename(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) raise_error(dos_error_from_errno(ec.value()), from.string());
  folders().renamed(from, to);
}
}  // namespace

bool file_exists(std::string_view name) {
  // A name the drives cannot hold (blank, or outside every drive) is no file: an existence test
  // never reaches the error handler.
  const QuietErrors quiet;
  try {
    return is_file(file_ref(name));
  } catch (const RuntimeError&) {
    return false;
  }
}

std::int64_t FILESIZE(std::string_view name) {
  for (const auto& e : find_entries(name, kAttrAnyFile))
    if ((e.attributes & kAttrDirectory) == 0) return e.size;
  return -1;
}

int FILEDELETE(std::string_view name) {
  return status_of([&] {
    const FileRef ref = file_ref(name);
    dos().check_fault(ref.path.text());
    drop_held_file(ref.host);  // a save held for the state file must not bring it back
    if (!is_file(ref)) raise_error(53, ref.path.text());
    std::error_code ec;
    if (!host_remove(ref.host, ec) || ec) raise_error(ec ? dos_error_from_errno(ec.value()) : 53);
  });
}

void kill_files(std::string_view pattern) {
  retryable([&] {
    about_file(pattern, [&] {
      const std::string cleaned = clean_dos_name(pattern);
      const DosPattern split = split_dos_pattern(cleaned);
      if (!has_wildcards(split.name)) {
        const FileRef ref = file_ref(cleaned);
        dos().check_fault(ref.path.text());
        if (!is_file(ref)) raise_error(53, ref.path.text());
        refuse_open(ref.host, ref.path.text());
        std::error_code ec;
        host_remove(ref.host, ec);
        if (ec) raise_error(dos_error_from_errno(ec.value()), ref.path.text());
        return;
      }
      dos().drives().resolve(cleaned, true);  // a bad name or drive is its error, not 53
      const auto entries = find_entries(cleaned, 0);
      if (entries.empty()) raise_error(53, cleaned);
      for (const auto& e : entries) {
        dos().check_fault(e.path.text());
        refuse_open(e.host, e.path.text());
      }
      for (const auto& e : entries) {
        std::error_code ec;
        host_remove(e.host, ec);
        if (ec) raise_error(dos_error_from_errno(ec.value()), e.path.text());
      }
    });
  });
}

namespace {
// The two names of a rename, checked alike: same drive (74), an existing source file (53),
// the source not open (55).
struct RenameRefs {
  FileRef src;
  FileRef dst;
};
RenameRefs rename_refs(std::string_view from, std::string_view to) {
  RenameRefs r{about_file(from, [&] { return file_ref(from); }),
               about_file(to, [&] { return file_ref(to); })};
  dos().check_fault(r.src.path.text());
  if (r.src.path.drive != r.dst.path.drive) raise_error(74);
  std::error_code ec;
  if (!fs::exists(r.src.host, ec)) raise_error(53, r.src.path.text());
  refuse_open(r.src.host, r.src.path.text());
  return r;
}
}  // namespace

void rename_file(std::string_view from, std::string_view to) {
  retryable([&] {
    const RenameRefs r = about_file(from, [&] { return rename_refs(from, to); });
    about_file(to, [&] {
      std::error_code ec;
      if (fs::exists(r.dst.host, ec) && !fs::equivalent(r.src.host, r.dst.host, ec))
        raise_error(58, r.dst.path.text());
    });
    about_file(from, [&] { host_rename(r.src.host, r.dst.host); });
  });
}

void replace_file(std::string_view from, std::string_view to) {
  retryable([&] {
    const RenameRefs r = about_file(from, [&] { return rename_refs(from, to); });
    std::error_code ec;
    if (fs::is_directory(r.src.host, ec)) about_file(from, [&] { raise_error(53); });
    about_file(to, [&] {
      if (fs::is_directory(r.dst.host, ec)) raise_error(75, r.dst.path.text());
      refuse_open(r.dst.host, r.dst.path.text());
    });
    about_file(from, [&] { host_rename(r.src.host, r.dst.host); });
  });
}

namespace {
// The target of a safe save: a file of a drive, not open, not a directory.
FileRef save_target(std::string_view name, std::string_view fault_name) {
  const FileRef dst = file_ref(name);
  dos().check_fault(file_ref(fault_name).path.text());
  std::error_code ec;
  if (fs::is_directory(dst.host, ec)) raise_error(75, dst.path.text());
  refuse_open(dst.host, dst.path.text());
  return dst;
}
}  // namespace

StagedTemp write_beside(std::string_view name, std::string_view fault_name, std::string_view bytes,
                        bool force) {
  return retryable([&] {
    return about_file(name, [&] {
      const FileRef dst = save_target(name, fault_name);
      StagedTemp temp;
      const fs::path& root = dos().drives().root(dst.path.drive);
      if (const int err = StagedTemp::create(dst.host, 0666, temp, root); err != 0)
        raise_error(dos_error_from_errno(err), dst.host.parent_path().string());
      if (const int err = force ? temp.write_and_sync(bytes) : temp.write(bytes); err != 0)
        raise_error(dos_error_from_errno(err), dst.path.text());
      return temp;
    });
  });
}

fs::path replace_target(std::string_view name, std::string_view fault_name) {
  return retryable(
      [&] { return about_file(name, [&] { return save_target(name, fault_name).host; }); });
}

namespace {
// The bytes of one drive file into another (made or emptied), both opened beneath their drives.
void copy_in_drives(const FileRef& src, const FileRef& dst) {
  const DriveTable& drives = dos().drives();
  const HostFile in = HostFile::open_in_drive(drives.root(src.path.drive), src.host,
                                              HostFile::Access::read, false, false);
  const HostFile out = HostFile::open_in_drive(drives.root(dst.path.drive), dst.host,
                                               HostFile::Access::write, true, true);
  std::string buffer(1 << 16, '\0');
  for (std::int64_t offset = 0;;) {
    const std::size_t got = in.read_at(offset, buffer);
    if (got == 0) break;
    out.write_at(offset, std::string_view(buffer).substr(0, got));
    offset += static_cast<std::int64_t>(got);
  }
}
}  // namespace

int FCOPY(std::string_view from, std::string_view to) {
  return status_of([&] {
    const FileRef src = file_ref(from);
    const FileRef dst = file_ref(to);
    dos().check_fault(src.path.text());
    if (!is_file(src)) raise_error(53, src.path.text());
    std::error_code ec;
    if (fs::exists(dst.host, ec) && fs::equivalent(src.host, dst.host, ec)) raise_error(75);
    if (fs::is_directory(dst.host, ec)) raise_error(75, dst.path.text());
    flush_quietly(src.host);
    copy_in_drives(src, dst);
    dos().forget_blocks(dst.host);
    if (!dst.kind) folders().added(dst.host, EntryKind::file);
    const auto stamp = fs::last_write_time(src.host, ec);
    if (!ec) fs::last_write_time(dst.host, stamp, ec);
  });
}

int FCOUNT(std::string_view pattern, unsigned attributes) {
  return static_cast<int>(find_entries(pattern, attributes).size());
}

std::vector<std::string> FLIST(std::string_view pattern, unsigned attributes) {
  std::vector<std::string> names;
  for (auto& e : find_entries(pattern, attributes)) {
    std::string name = std::move(e.name);
    if (name.size() < 12) name.resize(12, ' ');
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> subdirectory_list(std::string_view pattern) {
  std::vector<std::string> names;
  for (auto& e : find_entries(pattern, kAttrDirectory | kAttrHidden | kAttrSystem))
    if ((e.attributes & kAttrDirectory) && !e.name.starts_with('.'))
      names.push_back(std::move(e.name));
  return names;
}

bool dir_exists(std::string_view path) {
  try {
    const std::string cleaned = clean_dos_name(path);
    if (cleaned.empty()) return false;
    return dos().drives().is_directory(dos().drives().resolve(cleaned));
  } catch (const RuntimeError&) {
    return false;
  }
}

int make_directory(std::string_view path) {
  return status_of([&] {
    const FileRef ref = file_ref(path);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(ref.host, ec))) raise_error(75, ref.path.text());
    if (!fs::create_directory(ref.host, ec) || ec)
      raise_error(ec ? dos_error_from_errno(ec.value()) : 75, ref.path.text());
    folders().added(ref.host, EntryKind::directory);
  });
}

void change_dir(std::string_view path) {
  retryable([&] {
    DriveTable& drives = dos().drives();
    const std::string cleaned = clean_dos_name(path);
    if (cleaned.empty()) raise_error(76);
    const DosPath dir = drives.resolve(cleaned);
    if (!drives.is_directory(dir)) raise_error(76, cleaned);
    drives.set_current_dir(dir);
  });
}

std::int32_t line_count(std::string_view name) {
  HostFile file;
  try {
    const FileRef ref = file_ref(name);
    if (!is_file(ref)) return -1;
    flush_quietly(ref.host);
    file = HostFile::open_in_drive(dos().drives().root(ref.path.drive), ref.host,
                                   HostFile::Access::read, false, false);
  } catch (const RuntimeError&) {
    return -1;
  }
  std::int32_t lines = 0;
  bool partial = false;  // the last byte counted is not a line feed
  std::string buffer(1 << 16, '\0');
  std::int64_t offset = 0;
  for (;;) {
    const std::size_t got = file.read_at(offset, buffer);
    if (got == 0) break;
    offset += static_cast<std::int64_t>(got);
    // The text ends at a Ctrl-Z.
    const std::string_view chunk(buffer.data(), got);
    const std::string_view text = chunk.substr(0, chunk.find('\x1A'));
    lines += static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
    if (!text.empty()) partial = text.back() != '\n';
    if (text.size() < chunk.size()) break;
  }
  return lines + (partial ? 1 : 0);
}

char current_drive() {
  return dos().drives().current_drive();
}
std::string current_dir(char drive) {
  return dos().drives().current_dir(drive);
}
bool select_drive(char letter) {
  return dos().drives().set_current_drive(letter);
}

bool probe_drive(char letter) {
  const char before = current_drive();
  const bool ok = select_drive(letter);
  select_drive(before);
  return ok;
}

bool drive_known(char letter) {
  return dos().drives().known(letter);
}
std::string known_drives() {
  return dos().drives().letters();
}
char last_drive() {
  return dos().drives().last();
}

}  // namespace ts
