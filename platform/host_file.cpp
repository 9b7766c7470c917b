/*
 * Opens host files and reads, writes and flushes them through POSIX descriptors, with failures
 * raised as numbered run-time errors. Both ways of opening build their flags in open_flags and end
 * in opened, which inspects the descriptor before a HostFile owns it. The object then holds that
 * descriptor until close, a move or its destructor gives it up. Reads, writes and appends share
 * one loop that carries on after short or interrupted calls.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/rt_error.h"

namespace ts {

// An errno not listed gives 57. EISDIR and ENXIO give 75, the number opened raises for an entry it
// refuses, so callers see one error whichever step turned the entry down.
int dos_error_from_errno(int err) noexcept {
  switch (err) {
    case ENOENT:
      return 53;
    case ENOTDIR:
      return 76;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 61;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return 70;
    case EEXIST:
    case ENOTEMPTY:
      return 58;
    case EXDEV:
      return 74;
    case EMFILE:
    case ENFILE:
      return 67;
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
    case ENXIO:  // a pipe without a reader, opened without waiting
      return 75;
    default:
      return 57;
  }
}

namespace {
[[noreturn]] void raise_errno(std::string_view what) {
  const int err = errno;
  raise_error(dos_error_from_errno(err), what);
}
}  // namespace

namespace {
int open_flags(HostFile::Access access, bool create, bool truncate, bool regular_only) {
  int flags = O_CLOEXEC;
  // Not blocking, so that the open of a pipe returns at once and is refused below.
  if (regular_only) flags |= O_NONBLOCK;
  switch (access) {
    case HostFile::Access::read:
      flags |= O_RDONLY;
      break;
    case HostFile::Access::write:
      flags |= O_WRONLY;
      break;
    case HostFile::Access::read_write:
      flags |= O_RDWR;
      break;
    case HostFile::Access::append:
      flags |= O_WRONLY | O_APPEND;
      break;
  }
  if (create) flags |= O_CREAT;
  if (truncate) flags |= O_TRUNC;
  return flags;
}
}  // namespace

HostFile HostFile::opened(int fd, const std::filesystem::path& path, int flags) {
  if (fd < 0) raise_errno(path.string());
  // O_NONBLOCK doubles as the mark that only a regular file will do, since open_flags sets it in
  // no other case. When it is cleared below, the other flags are passed again because F_SETFL
  // replaces the status flags as a whole, and O_APPEND would otherwise be lost.
  const bool regular_only = (flags & O_NONBLOCK) != 0;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || (regular_only && !S_ISREG(st.st_mode)))) {
    ::close(fd);
    // No HostFile owns the descriptor yet, so no destructor would close it: that has to happen
    // before the raise.
    raise_error(75, path.string());
  }
  // The status flags are the ones just opened with: they need no reading back.
  if (regular_only) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return HostFile(fd);
}

HostFile HostFile::open(const std::filesystem::path& path, Access access, bool create,
                        bool truncate, bool regular_only) {
  const int flags = open_flags(access, create, truncate, regular_only);
  return opened(::open(path.c_str(), flags, 0666), path, flags);
}

HostFile HostFile::open_in_drive(const std::filesystem::path& root,
                                 const std::filesystem::path& path, Access access, bool create,
                                 bool truncate) {
  const int flags = open_flags(access, create, truncate, true);
  return opened(open_beneath(root, path, flags, 0666), path, flags);
}

HostFile::HostFile(HostFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Closes the file held so far, then leaves -1 in the source so that the descriptor has one owner.
// Without the self-check, moving an object onto itself would close its own file.
HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

HostFile::~HostFile() {
  close();
}

void HostFile::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::int64_t HostFile::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) raise_errno("fstat");
  return static_cast<std::int64_t>(st.st_size);
}

namespace {
// Runs a read or write call until `total` bytes are done, retrying interrupted calls; a call
// that returns 0 ends the loop (the end of the file).
template <class Call>
std::size_t transfer_all(std::size_t total, std::string_view what, Call&& call) {
  std::size_t done = 0;
  while (done < total) {
    const ssize_t n = call(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      raise_errno(what);
    }
    if (n == 0) break;
    // A short call only advances the count: after 300 of 1000 bytes the next call starts at 300
    // and asks for 700.
    done += static_cast<std::size_t>(n);
  }
  return done;
}

off_t at(std::int64_t offset, std::size_t done) {
  return static_cast<off_t>(offset + static_cast<std::int64_t>(done));
}
}  // namespace

std::size_t HostFile::read_at(std::int64_t offset, std::span<char> out) const {
  return transfer_all(out.size(), "read", [&](std::size_t done) {
    return ::pread(fd_, out.data() + done, out.size() - done, at(offset, done));
  });
}

void HostFile::write_at(std::int64_t offset, std::string_view bytes) const {
  transfer_all(bytes.size(), "write", [&](std::size_t done) {
    return ::pwrite(fd_, bytes.data() + done, bytes.size() - done, at(offset, done));
  });
}

// Reaches the end of the file through O_APPEND, so the file must have been opened with
// Access::append.
void HostFile::append(std::string_view bytes) const {
  transfer_all(bytes.size(), "write", [&](std::size_t done) {
    return ::write(fd_, bytes.data() + done, bytes.size() - done);
  });
}

void HostFile::sync() const {
  if (::fsync(fd_) != 0) raise_error(dos_error_from_errno(errno), "fsync");
}

}  // namespace ts
