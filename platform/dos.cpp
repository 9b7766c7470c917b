/*
 * Gives programs numbered DOS files on top of host files, printers and the null device. A name is
 * cleaned, checked for a device, resolved against the drive table and only then opened on the
 * host; the resulting OpenFile lives in files_ under its number, where the later calls find it.
 * Output may sit in buffers, so closing, resetting and reading a host file flush first. snapshot
 * and restore carry drives, directories and open files across as plain data, reopening the files
 * by name.
 */
#include "platform/dos.h"

#include <charconv>
#include <exception>
#include <optional>

#include "platform/rt_error.h"

namespace fs = std::filesystem;

namespace ts {

namespace {
// Splits at the first '=', so a path may contain more of them: "C=/a=b" gives "C" and "/a=b". An
// empty side is refused. The returned views point into the caller's text.
std::optional<std::pair<std::string_view, std::string_view>> split_option(std::string_view text) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 == text.size()) return std::nullopt;
  return std::pair{text.substr(0, eq), text.substr(eq + 1)};
}

bool writes(FileMode mode) {
  return mode == FileMode::output || mode == FileMode::append;
}

std::size_t checked_record_length(FileMode mode, std::size_t record_length) {
  // Outside random mode the length is 0, which also leaves the record buffer empty.
  if (mode != FileMode::random) return 0;
  if (record_length == 0) return kDefaultRecordLength;
  if (record_length > kMaxRecordLength) raise_error(59);
  return record_length;
}

// Where a path is or would be on the host: below a missing folder, the rest as given.
fs::path host_location(const DriveTable& drives, const DosPath& path) {
  try {
    return drives.host_path(path);
  } catch (const RuntimeError& error) {
    // On error 76 the last part is set aside, the parent is tried, and the name is appended again
    // on the way back. Other errors, and a 76 with no parts left, go to the caller.
    if (error.number() != 76 || path.parts.empty()) throw;
    return host_location(drives, path.parent()) / path.name();
  }
}
}  // namespace

Dos& dos() {
  static Dos instance;
  return instance;
}

void reset_dos() {
  // Closing comes first so that pending output is written before the table holding it is replaced.
  // The folder index lives outside Dos and needs its own clearing.
  dos().close_all();
  dos() = Dos();
  folder_index().clear();
}

bool Dos::set_drive_option(std::string_view text) {
  const auto parts = split_option(text);
  if (!parts || parts->first.size() != 1) return false;
  const char letter = parts->first[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
  drives_.map(letter, fs::path(std::string(parts->second)));
  return true;
}

bool Dos::set_lpt_option(std::string_view text) {
  const auto parts = split_option(text);
  if (!parts || parts->first.size() != 1 || parts->first[0] < '1' || parts->first[0] > '3')
    return false;
  printers_.set_sink(parts->first[0] - '0', fs::path(std::string(parts->second)));
  return true;
}

bool Dos::add_fault_option(std::string_view text) {
  const auto rule = parse_fault_rule(text);
  if (!rule) return false;
  faults_.add(rule->target, rule->count, rule->error);
  return true;
}

DosPath Dos::resolve(std::string_view name) const {
  return drives_.resolve(clean_dos_name(name));
}

fs::path Dos::host_path(std::string_view name) const {
  const std::string cleaned = clean_dos_name(name);
  // A device has no place on the host, so asking for its path is an error.
  if (classify_device(cleaned).kind != DeviceKind::none) raise_error(75, cleaned);
  return drives_.host_path(drives_.resolve(cleaned));
}

HostFile Dos::read_host_file(std::string_view name, const fs::path& host) {
  // Output still buffered for this host file must reach it first, or the reader would miss it.
  files_.flush_output(host);
  return HostFile::open_in_drive(drives_.root(resolve(name).drive), host, HostFile::Access::read,
                                 false, false);
}

int Dos::free_file() const {
  return files_.free_number();
}

// Builds the OpenFile locally and adds it to files_ as the last step, so any error on the way
// leaves the number free. restore passes truncate as false to keep what an output file already
// holds.
void Dos::open_one(std::string_view name, FileMode mode, int number, std::size_t record_length,
                   bool truncate) {
  check_file_number(number);
  if (files_.is_open(number)) raise_error(55);
  OpenFile f;
  f.number = number;
  f.mode = mode;
  f.record_length = checked_record_length(mode, record_length);
  f.buffer.assign(f.record_length, '\0');
  const std::string cleaned = clean_dos_name(name);
  if (cleaned.empty()) raise_error(64);
  f.device = classify_device(cleaned);
  switch (f.device.kind) {
    case DeviceKind::console:
      // There is no break here: the case relies on raise_error throwing.
      raise_error(68, cleaned);
    case DeviceKind::printer:
      // A printer accepts only output and append, while the null device below opens in any mode.
      if (!writes(mode)) raise_error(54, cleaned);
      f.name = "LPT" + std::to_string(f.device.port);
      check_fault(f.name);
      files_.add(std::move(f));
      return;
    case DeviceKind::null:
      f.name = "NUL";
      check_fault(f.name);
      files_.add(std::move(f));
      return;
    case DeviceKind::none:
      break;
  }
  const DosPath full = drives_.resolve(cleaned);
  // A path without parts is the root of a drive, which cannot be opened as a file.
  if (full.parts.empty()) raise_error(75, cleaned);
  f.name = full.text();
  DriveTable::HostEntry entry = drives_.host_entry(full);
  f.host = std::move(entry.host);
  std::error_code ec;
  if (entry.kind && entry.kind != EntryKind::file && fs::is_directory(f.host, ec))
    raise_error(75, f.name);
  // Comes before the host file is opened, so an error raised here leaves it neither created nor
  // truncated.
  check_fault(f.name);
  // Several readers may share a host file, but output or append on either side of the pair raises
  // error 55.
  if (const OpenFile* other = files_.find_host(f.host);
      other && (writes(mode) || writes(other->mode)))
    raise_error(55, f.name);
  const fs::path& root = drives_.root(full.drive);
  switch (mode) {
    case FileMode::input:
      f.file = HostFile::open_in_drive(root, f.host, HostFile::Access::read, false, false);
      break;
    case FileMode::output:
      f.file = HostFile::open_in_drive(root, f.host, HostFile::Access::write, true, truncate);
      break;
    case FileMode::append:
      f.file = HostFile::open_in_drive(root, f.host, HostFile::Access::write, true, false);
      // Appending starts at the current end, so the first write follows the existing contents.
      f.pos = f.file.size();
      break;
    case FileMode::random:
    case FileMode::binary:
      f.file = HostFile::open_in_drive(root, f.host, HostFile::Access::read_write, true, false);
      break;
  }
  // The entry was looked up before opening; if nothing was there, the open has created the file
  // and the folder index must learn of it.
  if (!entry.kind) drives_.folders().added(f.host, EntryKind::file);
  files_.add(std::move(f));
}

void Dos::open(std::string_view name, FileMode mode, int number, std::size_t record_length) {
  retryable([&] { about_file(name, [&] { open_one(name, mode, number, record_length, true); }); });
}

// Adds the file's names to an error that is already on its way. One that names a file keeps it,
// and a device adds nothing. Since this runs while another error is being handled, failures in
// here are swallowed and must not replace it.
void Dos::note_file(const RuntimeError& error, std::string_view name) const noexcept {
  if (error.file()) return;
  try {
    QuietErrors quiet;
    ErrorFile file{clean_dos_name(name), {}};
    try {
      if (classify_device(file.dos_name).kind != DeviceKind::none) return;
      const DosPath full = drives_.resolve(file.dos_name);
      // Stored before the host lookup, so the full DOS name is kept even if that lookup fails.
      file.dos_name = full.text();
      file.host_path = host_location(drives_, full).string();
    } catch (const RuntimeError&) {
      // The name has no full form or no place on the host: it is reported as given.
    }
    error.note_file(std::move(file));
  } catch (...) {
  }
}

void Dos::note_open_file(const RuntimeError& error, int number) const noexcept {
  if (error.file() || !files_.is_open(number)) return;
  try {
    const OpenFile& f = files_.at(number);
    if (!f.is_device()) error.note_file({f.name, f.host.string()});
  } catch (...) {
  }
}

// Closing a number that is not open does nothing. If the last flush fails, the number is freed all
// the same and the error passed on.
void Dos::close(int number) {
  OpenFile* f = files_.find(number);
  if (f == nullptr) return;
  try {
    if (f->device.kind == DeviceKind::printer) printers_.flush(f->device.port);
    f->flush_output();
  } catch (const RuntimeError& error) {
    // Must precede the removal, because the names are read from the entry in files_.
    note_open_file(error, number);
    files_.remove(number);
    throw;
  }
  files_.remove(number);
}

// A failure in the files does not keep the printers from being flushed; the first error is
// rethrown once both have been tried.
void Dos::flush_output() {
  std::exception_ptr first;
  try {
    files_.flush_output();
  } catch (const RuntimeError&) {
    first = std::current_exception();
  }
  try {
    printers_.flush();
  } catch (const RuntimeError&) {
    if (!first) first = std::current_exception();
  }
  if (first) std::rethrow_exception(first);
}

void Dos::flush_output(const fs::path& host) {
  files_.flush_output(host);
}

void Dos::flush(int number) {
  on_file(number, [&] {
    OpenFile& f = files_.at(number);
    check_fault(f.name);
    if (f.is_device()) return;
    // The program's own buffer has to go to the file before sync, which could not cover it
    // otherwise.
    f.flush_output();
    f.file.sync();
  });
}

void Dos::close_all() {
  try {
    flush_output();
  } catch (const RuntimeError&) {
    // closing everything (a reset, a restore) has no one to tell
  }
  files_.clear();
  printers_.close_all();
}

// The end means something different in each mode: no further text for input, a short last read for
// random, and a position at or past the size for binary. Output and append have no end to test and
// raise error 54.
bool Dos::eof(int number) {
  return on_file(number, [&] {
    OpenFile& f = files_.at(number);
    check_fault(f.name);
    switch (f.mode) {
      case FileMode::input:
        return f.peek_text() < 0;
      case FileMode::random:
        return f.short_read;
      case FileMode::binary:
        return f.pos >= f.size();
      case FileMode::output:
      case FileMode::append:
        break;
    }
    raise_error(54);
  });
}

std::int64_t Dos::lof(int number) const {
  return files_.at(number).size();
}

std::int64_t Dos::loc(int number) const {
  const OpenFile& f = files_.at(number);
  switch (f.mode) {
    case FileMode::random:
      return f.record;
    case FileMode::binary:
      return f.pos;
    default:
      // Sequential files report whole blocks of 128 bytes, so position 300 gives 2.
      return f.pos / 128;
  }
}

std::int64_t Dos::seek_of(int number) const {
  const OpenFile& f = files_.at(number);
  // Positions are kept from 0 but reported from 1. record holds the last record's number, so the
  // next one is one higher; seek subtracts 1 to match, and seeking to 5 makes this return 5.
  return f.mode == FileMode::random ? f.record + 1 : f.pos + 1;
}

void Dos::seek(int number, std::int64_t where) {
  OpenFile& f = files_.at(number);
  if (where < 1) raise_error(63);
  if (f.mode == FileMode::random)
    f.record = where - 1;
  else
    f.pos = where - 1;
}

DosState Dos::snapshot() const {
  DosState s;
  s.current_drive = drives_.current_drive();
  for (const char letter : drives_.letters()) {
    const std::string dir = drives_.current_dir(letter);
    // Root directories are left out, so the list holds only drives that stand elsewhere.
    if (dir != "\\") s.current_dirs.emplace_back(letter, dir);
  }
  for (const auto& [number, f] : files_.all()) {
    s.files.push_back(
        {number, f.mode, f.name, f.record_length, f.pos, f.record, f.column, f.buffer, f.fields});
  }
  return s;
}

void Dos::restore(const DosState& state) {
  close_all();
  drives_.set_current_drive(state.current_drive);
  for (const auto& [letter, dir] : state.current_dirs) {
    if (!drives_.known(letter)) continue;
    try {
      const DosPath path = drives_.resolve(std::string(1, letter) + ":" + dir);
      if (drives_.is_directory(path)) drives_.set_current_dir(path);
    } catch (const RuntimeError&) {
      // a directory that went away leaves the drive at its root
    }
  }
  // A file that cannot be reopened does not stop the others; the first failure is kept and thrown
  // after the loop.
  std::optional<RuntimeError> first_failure;
  for (const auto& saved : state.files) {
    try {
      open_one(saved.name, saved.mode, saved.number, saved.record_length, false);
      OpenFile& f = files_.at(saved.number);
      // The saved position must be set after opening, since an append open moves it to the end of
      // the file.
      f.pos = saved.position;
      f.record = saved.record;
      f.column = saved.column;
      if (f.mode == FileMode::random) {
        f.buffer = saved.buffer;
        f.buffer.resize(f.record_length, '\0');
        // Fields that reach past the record are dropped: offset 120 with width 10 ends at 130 and
        // does not fit a record of 128.
        for (const auto& b : saved.fields)
          if (b.offset + b.width <= f.record_length) f.fields.push_back(b);
      }
    } catch (const RuntimeError& e) {
      if (!first_failure) first_failure = e;
    }
  }
  if (first_failure) throw *first_failure;
}

}  // namespace ts
