// The run time's table of open files by number (1 to 255): what each number is open on, in
// which mode, its position, and for random files the record buffer with its FIELD bindings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.h"
#include "platform/host_file.h"

namespace ts {

enum class FileMode { input, output, append, random, binary };
std::string_view file_mode_name(FileMode mode);  // "INPUT", "OUTPUT", "APPEND", "RANDOM", "BINARY"
std::optional<FileMode> parse_file_mode(std::string_view name);

// One text variable bound to a slice of a random file's record buffer. The key is the caller's
// name for the variable (the typed-variable store uses its field keys).
struct FieldBinding {
  std::string key;
  std::size_t offset = 0;
  std::size_t width = 0;
  bool operator==(const FieldBinding&) const = default;
};

inline constexpr int kMaxFileNumber = 255;
inline constexpr std::size_t kDefaultRecordLength = 128;
inline constexpr std::size_t kMaxRecordLength = 32767;

struct OpenFile {
  int number = 0;
  FileMode mode = FileMode::input;
  std::string name;  // full DOS path ("C:\DATA\X.DAT") or the device ("LPT1", "NUL")
  std::filesystem::path host;
  Device device;
  HostFile file;
  std::int64_t pos = 0;           // byte offset of the next sequential or binary access
  std::size_t record_length = 0;  // random files
  std::string buffer;             // random files: the record buffer
  std::vector<FieldBinding> fields;
  std::int64_t record = 0;  // random files: the record last read or written
  bool short_read = false;  // random files: the last GET found less than a whole record
  int column = 1;           // output: column of the next character, from 1

  bool is_device() const { return device.kind != DeviceKind::none; }
  // The file's size, what is still buffered counted; the disk is asked once.
  std::int64_t size() const;
  // Sequential reading; -1 at the end of the data (a Ctrl-Z byte ends a text file).
  int peek_text();
  int next_text();
  // Random and binary files: what was read stays in memory, in blocks, and is served from there
  // again; a write goes to the disk at once (its error is the write's) and into the blocks kept.
  std::size_t read(std::int64_t offset, std::span<char> out);
  void write(std::int64_t offset, std::string_view bytes);
  // Another file number wrote this file: the blocks kept, the text read ahead and the size
  // known are dropped.
  void forget_blocks() {
    blocks_.clear();
    cache_.clear();
    size_.reset();
  }
  // Sequential output: the bytes collect in memory and go to the disk in one write when the
  // buffer is full, when they do not follow what is buffered, and at flush_output (the close,
  // a look at the file by name, a commit, a program's hand-over). A failed write raises its
  // error and keeps the bytes, so that a retry writes them again.
  void write_buffered(std::int64_t offset, std::string_view bytes);
  void flush_output();
  bool has_buffered_output() const { return !out_.empty(); }

 private:
  const std::string& block(std::int64_t index);
  // A write of this number ended at `end`: the size known grows to it.
  void grown_to(std::int64_t end);

  std::int64_t cache_start_ = 0;
  std::string cache_;
  std::map<std::int64_t, std::string> blocks_;  // by number; a short block ends the file
  // The size on the disk once asked for, kept current by this number's own writes (others
  // drop it through forget_blocks), so that LOF before every GET costs no system call.
  mutable std::optional<std::int64_t> size_;
  std::int64_t out_start_ = 0;
  std::string out_;
};

class FileTable {
 public:
  // The lowest number not in use; 67 when all 255 are.
  int free_number() const;
  bool is_open(int number) const { return files_.contains(number); }
  // The open file of a number; 52 for a number outside 1-255 or not open.
  OpenFile& at(int number);
  const OpenFile& at(int number) const;
  OpenFile* find(int number);
  const OpenFile* find_host(const std::filesystem::path& host) const;
  OpenFile& add(OpenFile file);
  // The blocks that other numbers keep of the host file are dropped (it was written).
  void forget_blocks(const std::filesystem::path& host, int except = 0);
  // Writes what the files (all, or those on one host file) have buffered; the first failure is
  // raised once the others are written.
  void flush_output();
  void flush_output(const std::filesystem::path& host);
  void remove(int number) { files_.erase(number); }
  void clear() { files_.clear(); }
  const std::map<int, OpenFile>& all() const { return files_; }

 private:
  std::map<int, OpenFile> files_;
};

// Raises 52 unless the number is 1 to 255.
void check_file_number(int number);

}  // namespace ts
