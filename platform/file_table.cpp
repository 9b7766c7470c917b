/*
 * Keeps open files by number and puts three separate memory layers in front of each one's disk
 * file: a read-ahead window for text, fixed blocks for random and binary access, and an append
 * buffer for sequential output. The layers share one remembered file size, which writes raise and
 * forget_blocks or a failed buffered write drops. The table works across numbers open on the same
 * host path: it finds them, flushes their output and drops what they keep after a write through
 * another number.
 */
#include "platform/file_table.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>

#include "platform/rt_error.h"

namespace ts {

namespace {
// The order must match FileMode, since both conversions cast between index and enumerator: index 3
// is "RANDOM" and FileMode::random.
constexpr std::array<std::string_view, 5> kModeNames = {"INPUT", "OUTPUT", "APPEND", "RANDOM",
                                                        "BINARY"};
constexpr std::size_t kCacheSize = 1 << 16;
constexpr std::size_t kBlockSize = 1 << 14;
constexpr auto kBlock = static_cast<std::int64_t>(kBlockSize);
constexpr std::size_t kMaxBlocks = 1024;  // 16 MiB of a file kept at most
constexpr std::size_t kOutputBuffer = 1 << 16;
constexpr int kCtrlZ = 0x1A;
}  // namespace

std::string_view file_mode_name(FileMode mode) {
  return kModeNames[static_cast<std::size_t>(mode)];
}

std::optional<FileMode> parse_file_mode(std::string_view name) {
  for (std::size_t i = 0; i < kModeNames.size(); ++i)
    if (kModeNames[i] == name) return static_cast<FileMode>(i);
  return std::nullopt;
}

void check_file_number(int number) {
  if (number < 1 || number > kMaxFileNumber) raise_error(52);
}

std::int64_t OpenFile::size() const {
  if (!file.is_open()) return 0;
  if (!size_) size_ = file.size();
  // The larger of the two, because buffered bytes may lie inside the file. With 100 bytes on disk,
  // 20 buffered at 100 give 120, while 40 buffered at 0 still give 100.
  return std::max(*size_, out_start_ + static_cast<std::int64_t>(out_.size()));
}

int OpenFile::peek_text() {
  if (!file.is_open()) return -1;
  // An empty window fails this test at every position, so after an end of file the next call asks
  // the disk again.
  if (pos < cache_start_ || pos >= cache_start_ + static_cast<std::int64_t>(cache_.size())) {
    cache_.resize(kCacheSize);
    cache_.resize(file.read_at(pos, cache_));
    cache_start_ = pos;
    if (cache_.empty()) return -1;
  }
  const int byte = static_cast<unsigned char>(cache_[static_cast<std::size_t>(pos - cache_start_)]);
  // The Ctrl-Z is not consumed: next_text advances only on a byte of 0 or more, so repeated calls
  // stay at the mark and keep returning -1.
  return byte == kCtrlZ ? -1 : byte;
}

int OpenFile::next_text() {
  const int byte = peek_text();
  if (byte >= 0) ++pos;
  return byte;
}

const std::string& OpenFile::block(std::int64_t index) {
  if (const auto it = blocks_.find(index); it != blocks_.end()) return it->second;
  // This ends the life of every reference returned earlier, so a caller must finish with one block
  // before it asks for the next.
  if (blocks_.size() >= kMaxBlocks) blocks_.clear();
  std::string bytes(kBlockSize, '\0');
  bytes.resize(file.read_at(index * kBlock, bytes));
  return blocks_.emplace(index, std::move(bytes)).first->second;
}

// Copies block by block and returns the count delivered, which is short at the end of the file.
// Ten bytes at offset 16380 take 4 from the end of block 0 and 6 from the start of block 1.
std::size_t OpenFile::read(std::int64_t offset, std::span<char> out) {
  if (!file.is_open()) return 0;
  std::size_t done = 0;
  while (done < out.size()) {
    const std::int64_t at = offset + static_cast<std::int64_t>(done);
    const std::string& b = block(at / kBlock);
    const auto from = static_cast<std::size_t>(at % kBlock);
    if (from >= b.size()) break;
    const std::size_t n = std::min(b.size() - from, out.size() - done);
    std::copy_n(b.data() + from, n, out.data() + done);
    done += n;
    if (b.size() < kBlockSize) break;  // the end of the file
  }
  return done;
}

void OpenFile::write(std::int64_t offset, std::string_view bytes) {
  // The text read ahead may overlap the bytes about to change.
  cache_.clear();
  if (!file.is_open()) return;
  const std::int64_t end = offset + static_cast<std::int64_t>(bytes.size());
  try {
    file.write_at(offset, bytes);
  } catch (...) {
    // Part of the bytes may be on the disk: nothing kept is trusted.
    forget_blocks();
    throw;
  }
  grown_to(end);
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    const std::int64_t start = it->first * kBlock;
    std::string& b = it->second;
    if (start + kBlock <= offset) {
      // A block before the write: one that ended the file no longer does.
      it = b.size() < kBlockSize ? blocks_.erase(it) : std::next(it);
      continue;
    }
    if (start >= end) break;
    // The part of this block that the write covers. For 100 bytes at 16350, block 0 takes 16350 to
    // 16384 (34 bytes) and block 1 takes 0 to 66, copied from position 34 of the source.
    const auto from = static_cast<std::size_t>(std::max(offset, start) - start);
    const auto to = static_cast<std::size_t>(std::min(end, start + kBlock) - start);
    if (b.size() < to) b.resize(to, '\0');  // the file grew; a gap reads as NUL bytes
    std::copy_n(bytes.data() + (start + static_cast<std::int64_t>(from) - offset), to - from,
                b.data() + from);
    ++it;
  }
}

void OpenFile::write_buffered(std::int64_t offset, std::string_view bytes) {
  if (!file.is_open()) return;
  // The buffer holds one unbroken run of bytes, so a write elsewhere first sends out the old run.
  // If that fails, the new bytes have not been added.
  if (!out_.empty() && offset != out_start_ + static_cast<std::int64_t>(out_.size()))
    flush_output();
  if (out_.empty()) out_start_ = offset;
  out_.append(bytes);
  if (out_.size() >= kOutputBuffer) flush_output();
}

void OpenFile::flush_output() {
  if (out_.empty()) return;
  try {
    file.write_at(out_start_, out_);
  } catch (...) {
    // Part of the run may have reached the disk, so the size must be asked for again.
    size_.reset();
    throw;
  }
  out_start_ += static_cast<std::int64_t>(out_.size());
  grown_to(out_start_);
  out_.clear();
}

void OpenFile::grown_to(std::int64_t end) {
  // An unknown size stays unknown, as the next size() asks the disk anyway; a write inside the
  // file never lowers it.
  if (size_ && *size_ < end) size_ = end;
}

int FileTable::free_number() const {
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (!files_.contains(n)) return n;
  raise_error(67);
}

OpenFile& FileTable::at(int number) {
  check_file_number(number);
  const auto it = files_.find(number);
  if (it == files_.end()) raise_error(52);
  return it->second;
}

const OpenFile& FileTable::at(int number) const {
  check_file_number(number);
  const auto it = files_.find(number);
  if (it == files_.end()) raise_error(52);
  return it->second;
}

// Unlike at(), this raises nothing: a number out of range is simply not found and gives null.
OpenFile* FileTable::find(int number) {
  const auto it = files_.find(number);
  return it == files_.end() ? nullptr : &it->second;
}

const OpenFile* FileTable::find_host(const std::filesystem::path& host) const {
  for (const auto& [number, f] : files_)
    if (!f.is_device() && f.host == host) return &f;
  return nullptr;
}

// The default `except` of 0 lies outside the valid numbers and so spares none of them.
void FileTable::forget_blocks(const std::filesystem::path& host, int except) {
  for (auto& [number, f] : files_)
    if (number != except && !f.is_device() && f.host == host) f.forget_blocks();
}

namespace {
// One file's RuntimeError does not keep the others from being written. If numbers 1 and 3 fail, 2
// is still flushed and the error of 1 is raised; 1 and 3 keep their bytes for a later flush. Any
// other exception ends the loop at once.
template <class Files, class Wanted>
void flush_each(Files& files, Wanted&& wanted) {
  std::exception_ptr first;
  for (auto& [number, f] : files) {
    if (!f.has_buffered_output() || !wanted(f)) continue;
    try {
      f.flush_output();
    } catch (const RuntimeError&) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}
}  // namespace

void FileTable::flush_output() {
  flush_each(files_, [](const OpenFile&) { return true; });
}

void FileTable::flush_output(const std::filesystem::path& host) {
  flush_each(files_, [&](const OpenFile& f) { return !f.is_device() && f.host == host; });
}

OpenFile& FileTable::add(OpenFile file) {
  const int number = file.number;
  // An entry already under this number is replaced without a flush. The reference returned stays
  // good while others are added or removed, until this number is itself removed.
  return files_.insert_or_assign(number, std::move(file)).first->second;
}

}  // namespace ts
