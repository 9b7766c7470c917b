// An open file of the host system, by descriptor, with reads and writes at explicit offsets.
// Every failure becomes the DOS run-time error that matches it (61 disk full, 70 permission
// denied, ...).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace ts {

// The run-time error number for a host errno value.
int dos_error_from_errno(int err) noexcept;

// Opens `path`, a location inside the folder `root` (both absolute), with open(2) `flags`,
// relative to `root` (kept open for the run) and following no link, so that a link swapped in
// meanwhile is refused (ELOOP) instead of leading outside. A path that crosses symbolic links is
// resolved first: they must stay inside `root`. Returns the descriptor, or -1 with errno set.
int open_beneath(const std::filesystem::path& root, const std::filesystem::path& path, int flags,
                 unsigned mode) noexcept;

class HostFile {
 public:
  enum class Access { read, write, read_write, append };

  HostFile() = default;
  // Opens `path`; `create` makes a missing file, `truncate` empties an existing one. With
  // `regular_only` (the files of a drive, which DOS knows only as plain files) an entry that is
  // a pipe, a device or a socket is error 75, refused without waiting for its other end.
  static HostFile open(const std::filesystem::path& path, Access access, bool create, bool truncate,
                       bool regular_only = false);
  // Opens a file of a drive whose folder is `root` (open_beneath): a regular file only, as
  // `open` with `regular_only`; a link that leads outside the drive is error 75.
  static HostFile open_in_drive(const std::filesystem::path& root,
                                const std::filesystem::path& path, Access access, bool create,
                                bool truncate);

  HostFile(HostFile&& other) noexcept;
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;
  ~HostFile();

  bool is_open() const noexcept { return fd_ >= 0; }
  void close() noexcept;
  std::int64_t size() const;
  // Reads up to out.size() bytes at `offset`; returns the count read (short at the end).
  std::size_t read_at(std::int64_t offset, std::span<char> out) const;
  void write_at(std::int64_t offset, std::string_view bytes) const;
  // Appends at the end whatever the offset (sinks opened for appending).
  void append(std::string_view bytes) const;
  // Forces what was written onto the disk (safe saves flush before they rename).
  void sync() const;

 private:
  explicit HostFile(int fd) : fd_(fd) {}
  // The file of a descriptor just opened with open(2) `flags` (raises for -1), refused when it is
  // a directory or, when opened without blocking (`regular_only`), anything but a regular file.
  static HostFile opened(int fd, const std::filesystem::path& path, int flags);
  int fd_ = -1;
};

}  // namespace ts
