#include "platform/file_table.h"

#include <array>

#include "platform/rt_error.h"

namespace ts {

namespace {
constexpr std::array<std::string_view, 5> kModeNames = {"INPUT", "OUTPUT", "APPEND", "RANDOM",
                                                        "BINARY"};
constexpr std::size_t kCacheSize = 4096;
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
  return file.is_open() ? file.size() : 0;
}

int OpenFile::peek_text() {
  if (!file.is_open()) return -1;
  if (pos < cache_start_ || pos >= cache_start_ + static_cast<std::int64_t>(cache_.size())) {
    cache_.resize(kCacheSize);
    cache_.resize(file.read_at(pos, cache_));
    cache_start_ = pos;
    if (cache_.empty()) return -1;
  }
  const int byte = static_cast<unsigned char>(cache_[static_cast<std::size_t>(pos - cache_start_)]);
  return byte == kCtrlZ ? -1 : byte;
}

int OpenFile::next_text() {
  const int byte = peek_text();
  if (byte >= 0) ++pos;
  return byte;
}

std::size_t OpenFile::read(std::int64_t offset, std::span<char> out) {
  if (!file.is_open()) return 0;
  return file.read_at(offset, out);
}

void OpenFile::write(std::int64_t offset, std::string_view bytes) {
  cache_.clear();
  if (file.is_open()) file.write_at(offset, bytes);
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

OpenFile* FileTable::find(int number) {
  const auto it = files_.find(number);
  return it == files_.end() ? nullptr : &it->second;
}

const OpenFile* FileTable::find_host(const std::filesystem::path& host) const {
  for (const auto& [number, f] : files_)
    if (!f.is_device() && f.host == host) return &f;
  return nullptr;
}

OpenFile& FileTable::add(OpenFile file) {
  const int number = file.number;
  return files_.insert_or_assign(number, std::move(file)).first->second;
}

}  // namespace ts
