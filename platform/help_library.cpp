#include "platform/help_library.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/dos.h"
#include "platform/dos_path.h"
#include "platform/host_file.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

constexpr std::int16_t kComplete = 0, kLineLimit = 1, kBufferFull = -11, kNotFound = -1,
                       kNoLibrary = -2, kNoTable = -3, kTooMany = -4, kBadIndex = -5,
                       kBadDecoding = -6, kNothingPending = -10, kNotOpen = -9;

// A library no real installation comes near: a text offset has 24 bits, a chain offset 16 bits
// above a 32-bit base.
constexpr std::int64_t kMaxLibraryBytes = std::int64_t{32} << 20;
constexpr std::size_t kTableHeader = 2 + 2 * 128;
// Bits of one level or escape code the reader takes at most.
constexpr int kMaxCodeBits = 16;

std::string_view up_to_nul(std::string_view text) {
  return text.substr(0, std::min(text.find('\0'), text.size()));
}

std::uint8_t byte_at(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

// Little-endian number of `size` bytes at `at`; the caller has checked the range.
std::uint32_t number_at(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | byte_at(bytes, at + i);
  return value;
}

bool fits(std::string_view bytes, std::uint64_t at, std::uint64_t count) {
  return at <= bytes.size() && count <= bytes.size() - at;
}

// The whole file of a DOS name, or std::nullopt when it cannot be opened or read.
std::optional<std::string> read_whole_file(std::string_view dos_name) {
  try {
    if (clean_dos_name(dos_name).empty()) return std::nullopt;
    const std::filesystem::path host = dos().host_path(dos_name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(host, ec)) return std::nullopt;
    HostFile file = dos().read_host_file(dos_name, host);
    const std::int64_t size = file.size();
    if (size < 0 || size > kMaxLibraryBytes) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file.read_at(0, bytes));
    return bytes;
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string help_file_name(std::string_view library, std::string_view ext) {
  // A fixed-width name keeps blanks after it.
  std::string_view name = up_to_nul(library);
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  return with_extension(name, ext);
}

std::uint16_t help_key_hash(std::string_view key) {
  std::uint16_t h = 0;
  for (const char ch : up_to_nul(key)) {
    // Each key byte counts as a signed byte: a byte of 128 or more lowers the sum.
    h = static_cast<std::uint16_t>(16 * h + static_cast<std::int8_t>(ch));
    if ((h & 1) != 0) {
      const auto shifted = static_cast<std::uint16_t>(static_cast<std::int16_t>(h) >> 12);
      h = static_cast<std::uint16_t>(h ^ (shifted & 0x0FFF));
    }
  }
  return h;
}

// --- HelpFile --------------------------------------------------------------------------------

std::int16_t HelpFile::load(std::string library, std::optional<std::string> table) {
  cursor_.reset();
  library_ = std::move(library);
  if (!fits(library_, 0, 7)) return kBadIndex;
  plain_ = byte_at(library_, 0) != 0;
  slots_ = static_cast<std::uint16_t>(number_at(library_, 1, 2));
  base_ = number_at(library_, 3, 4);
  if (slots_ == 0 || !fits(library_, 7, 2 * std::uint64_t{slots_})) return kBadIndex;
  if (plain_) return kComplete;
  if (!table) return kNoTable;
  table_ = std::move(*table);
  if (!fits(table_, 0, kTableHeader)) return kBadDecoding;
  if (!fits(table_, kTableHeader, number_at(table_, 0, 2))) return kBadDecoding;
  table_.resize(kTableHeader + number_at(table_, 0, 2));
  return kComplete;
}

std::int16_t HelpFile::find(std::string_view key) {
  cursor_.reset();
  const std::string_view wanted = up_to_nul(key);
  const std::size_t slot = (help_key_hash(wanted) & 0x7FFF) % slots_;
  // A bucket entry is a signed 16-bit offset from the base; one that leads before the file's
  // start is a damaged library.
  const auto offset = static_cast<std::int16_t>(number_at(library_, 7 + 2 * slot, 2));
  const std::int64_t chain = std::int64_t{base_} + offset;
  if (chain < 0) return kBadIndex;
  auto at = static_cast<std::uint64_t>(chain);
  for (;;) {
    if (at >= library_.size()) return kBadIndex;
    const std::size_t end = library_.find('\0', static_cast<std::size_t>(at));
    if (end == std::string::npos) return kBadIndex;
    const std::string_view entry(library_.data() + at, end - at);
    if (entry.empty()) return kNotFound;
    if (!fits(library_, end + 1, 3)) return kBadIndex;
    if (entry == wanted) {
      const std::uint32_t text = number_at(library_, end + 1, 3);
      if (!fits(library_, text, 2)) return kBadIndex;
      Cursor c;
      c.remaining = number_at(library_, text, 2);
      c.next = text + 2;
      if (plain_ && !fits(library_, c.next, c.remaining)) return kBadIndex;
      cursor_ = c;
      return kComplete;
    }
    at = end + 4;
  }
}

std::optional<std::uint32_t> HelpFile::take_bits(int count) {
  Cursor& c = *cursor_;
  while (c.held < count) {
    if (c.next >= library_.size()) return std::nullopt;
    c.bits |= std::uint32_t{byte_at(library_, c.next++)} << c.held;
    c.held += 8;
  }
  const std::uint32_t value = c.bits & ((std::uint32_t{1} << count) - 1);
  c.bits >>= count;
  c.held -= count;
  return value;
}

std::optional<std::uint8_t> HelpFile::peek() {
  Cursor& c = *cursor_;
  if (c.peeked) return c.peeked;
  if (plain_) return c.peeked = byte_at(library_, c.next++);
  if (c.first) {
    if (c.next >= library_.size()) return std::nullopt;
    c.first = false;
    return c.peeked = byte_at(library_, c.next++);
  }
  // The characters that may follow the previous one, by level, then those of the escape.
  if (c.previous >= 128) return std::nullopt;
  const std::string_view data = std::string_view(table_).substr(kTableHeader);
  const std::uint32_t entry = number_at(table_, 2 + 2 * std::size_t{c.previous}, 2);
  if (!fits(data, entry, 2)) return std::nullopt;
  const int levels = byte_at(data, entry);
  const int escape = byte_at(data, entry + 1);
  std::uint64_t index = 2;
  std::uint32_t all_ones = 1;
  for (int k = 1; k <= levels; ++k) {
    if (k > kMaxCodeBits) return std::nullopt;
    const auto v = take_bits(k);
    if (!v) return std::nullopt;
    if (*v != all_ones) {
      if (!fits(data, entry + index + *v, 1)) return std::nullopt;
      return c.peeked = byte_at(data, static_cast<std::size_t>(entry + index + *v));
    }
    index += all_ones;
    all_ones = 2 * all_ones + 1;
  }
  if (escape > kMaxCodeBits) return std::nullopt;
  const auto v = take_bits(escape);
  if (!v || !fits(data, entry + index + *v, 1)) return std::nullopt;
  return c.peeked = byte_at(data, static_cast<std::size_t>(entry + index + *v));
}

std::int16_t HelpFile::read(std::string& buffer, std::int16_t& lines) {
  const int limit = std::max<int>(lines, 1);
  lines = 0;
  if (!cursor_) return kNothingPending;
  std::size_t stored = 0;
  int count = 0;
  while (cursor_->remaining > 0) {
    const std::optional<std::uint8_t> ch = peek();
    if (!ch) {
      cursor_.reset();
      return kBadDecoding;
    }
    if (*ch != '\n' && stored >= buffer.size()) {
      lines = static_cast<std::int16_t>(count);
      return kBufferFull;
    }
    Cursor& c = *cursor_;
    c.peeked.reset();
    c.previous = *ch;
    --c.remaining;
    if (*ch == '\n') {
      if (++count >= limit) break;
    } else {
      buffer[stored++] = static_cast<char>(*ch);
    }
  }
  if (cursor_->remaining > 0) {
    lines = static_cast<std::int16_t>(count);
    return kLineLimit;
  }
  // A last line without its line feed is read but not counted.
  cursor_.reset();
  lines = static_cast<std::int16_t>(count);
  return kComplete;
}

// --- the open libraries ----------------------------------------------------------------------

namespace {

// What identifies the contents of a file: a file written, replaced or removed since gets
// another stamp (or none).
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stamp_of(const std::filesystem::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const auto ns = [](const timespec& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
  };
  return FileStamp{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

// A file read for a library, by its host path, and its stamp before the read.
struct StampedFile {
  std::filesystem::path host;
  FileStamp stamp;
  bool unchanged() const { return stamp_of(host) == stamp; }
};

std::optional<StampedFile> stamped(std::string_view dos_name) {
  try {
    if (clean_dos_name(dos_name).empty()) return std::nullopt;
    std::filesystem::path host = dos().host_path(dos_name);
    const std::optional<FileStamp> stamp = stamp_of(host);
    if (!stamp) return std::nullopt;
    return StampedFile{std::move(host), *stamp};
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

struct OpenLibrary {
  std::string name;  // full DOS name of the ".hlp" file
  HelpFile file;
  // The library's file and, for a compressed one, its table's, as they were when they were
  // read (none when they could not be stamped: then the library is read again at its next open).
  std::optional<StampedFile> library_file;
  bool compressed = false;
  std::optional<StampedFile> table_file;
};

std::vector<std::unique_ptr<OpenLibrary>>& open_libraries() {
  static std::vector<std::unique_ptr<OpenLibrary>> libraries;
  return libraries;
}

// Libraries closed in this run, kept with their slot table and decoding data: opening one again
// reads nothing while its files are unchanged (a message library is opened and closed for
// every message of a diagnostics run).
constexpr std::size_t kKeptLibraries = 4;
std::vector<std::unique_ptr<OpenLibrary>>& closed_libraries() {
  static std::vector<std::unique_ptr<OpenLibrary>> libraries;
  return libraries;
}

// The closed library of that name, taken out of the kept ones, when its files are unchanged.
std::unique_ptr<OpenLibrary> reopen(const std::string& name) {
  auto& kept = closed_libraries();
  const auto it =
      std::find_if(kept.begin(), kept.end(), [&](const auto& l) { return l->name == name; });
  if (it == kept.end()) return nullptr;
  std::unique_ptr<OpenLibrary> found = std::move(*it);
  kept.erase(it);
  if (!found->library_file || !found->library_file->unchanged()) return nullptr;
  if (found->compressed && (!found->table_file || !found->table_file->unchanged())) return nullptr;
  return found;
}

// The full DOS name of the library's ".hlp" file; std::nullopt for a name DOS refuses.
std::optional<std::string> full_name(std::string_view library) {
  try {
    const std::string name = help_file_name(library, ".hlp");
    if (clean_dos_name(name).empty()) return std::nullopt;
    return UCASE(dos().resolve(name).text());
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

OpenLibrary* find_open(const std::optional<std::string>& name) {
  if (!name) return nullptr;
  for (const auto& library : open_libraries())
    if (library->name == *name) return library.get();
  return nullptr;
}

}  // namespace

void HLPREAD(std::string_view library, std::string_view key, std::string& buffer,
             std::int16_t& lines, std::int16_t& status) {
  const std::optional<std::string> name = full_name(library);
  OpenLibrary* open = find_open(name);
  if (status != 0) {
    if (open == nullptr) {
      lines = 0;
      status = kNothingPending;
      return;
    }
    status = open->file.read(buffer, lines);
    return;
  }
  if (open == nullptr) {
    if (!name) {
      lines = 0;
      status = kNoLibrary;
      return;
    }
    if (open_libraries().size() >= 2) {
      lines = 0;
      status = kTooMany;
      return;
    }
    std::unique_ptr<OpenLibrary> fresh = reopen(*name);
    if (!fresh) {
      fresh = std::make_unique<OpenLibrary>();
      fresh->name = *name;
      // Stamped before the read: a file changed meanwhile is read again next time.
      fresh->library_file = stamped(*name);
      std::optional<std::string> bytes = read_whole_file(*name);
      if (!bytes) {
        lines = 0;
        status = kNoLibrary;
        return;
      }
      const bool plain = !bytes->empty() && bytes->front() != 0;
      std::optional<std::string> table;
      if (!plain) {
        const std::string table_name = help_file_name(library, ".tbl");
        fresh->compressed = true;
        fresh->table_file = stamped(table_name);
        table = read_whole_file(table_name);
      }
      if (const std::int16_t loaded = fresh->file.load(std::move(*bytes), std::move(table));
          loaded != kComplete) {
        lines = 0;
        status = loaded;
        return;
      }
    }
    open = fresh.get();
    open_libraries().push_back(std::move(fresh));
  }
  if (const std::int16_t found = open->file.find(key); found != kComplete) {
    lines = 0;
    status = found;
    return;
  }
  status = open->file.read(buffer, lines);
}

void HLPCLOSE(std::string_view library, std::int16_t& status) {
  const OpenLibrary* open = find_open(full_name(library));
  auto& libraries = open_libraries();
  status = open == nullptr ? kNotOpen : kComplete;
  const auto it = std::find_if(libraries.begin(), libraries.end(),
                               [open](const auto& l) { return l.get() == open; });
  if (it == libraries.end()) return;
  auto& kept = closed_libraries();
  if (kept.size() >= kKeptLibraries) kept.erase(kept.begin());
  kept.push_back(std::move(*it));
  libraries.erase(it);
}

void reset_help_libraries() {
  open_libraries().clear();
  closed_libraries().clear();
}

}  // namespace ts
