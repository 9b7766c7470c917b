// The helper library's own line reader: a text file opened by name, read line by line in
// pieces of at most 82 characters, with a status that says whether the line goes on, and
// positioned by byte offset (a viewer keeps an index of line offsets).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host_file.h"

namespace ts {

class LineReader {
 public:
  static constexpr std::size_t kPieceLength = 82;
  enum class Status { line_end, continues, end_of_file };
  struct Piece {
    std::string text;  // without the line end
    Status status = Status::end_of_file;
  };

  // Opens a file by DOS name; nothing when it cannot be opened.
  static std::optional<LineReader> open(std::string_view name);

  // The next piece of the current line. A line end (CR LF, LF or CR) after the piece is
  // consumed and gives line_end; end_of_file when nothing is left (a Ctrl-Z ends the text).
  Piece read_piece(std::size_t max_length = kPieceLength);
  void seek(std::int64_t offset) { pos_ = offset < 0 ? 0 : offset; }
  std::int64_t position() const { return pos_; }

 private:
  explicit LineReader(HostFile file) : file_(std::move(file)) {}
  int peek();

  HostFile file_;
  std::int64_t pos_ = 0;
  std::int64_t cache_start_ = 0;
  std::string cache_;
};

}  // namespace ts
