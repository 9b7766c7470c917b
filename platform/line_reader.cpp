/*
 * Reads a text file in bounded pieces by byte position. read_piece gets its bytes through peek,
 * which holds a block of up to 4096 bytes and reloads it once the position lies outside, so a seek
 * only has to change the position.
 */
#include "platform/line_reader.h"

#include "platform/dos.h"
#include "platform/rt_error.h"

namespace ts {

std::optional<LineReader> LineReader::open(std::string_view name) {
  try {
    const std::string full = dos().resolve(name).text();
    dos().check_fault(full);
    return LineReader(dos().read_host_file(name, dos().host_path(name)));
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

int LineReader::peek() {
  if (pos_ < cache_start_ || pos_ >= cache_start_ + static_cast<std::int64_t>(cache_.size())) {
    cache_.resize(4096);
    cache_.resize(file_.read_at(pos_, cache_));
    cache_start_ = pos_;
    if (cache_.empty()) return -1;
  }
  const int c = static_cast<unsigned char>(cache_[static_cast<std::size_t>(pos_ - cache_start_)]);
  // The position stays on the 0x1A, so later reads end there too.
  return c == 0x1A ? -1 : c;
}

LineReader::Piece LineReader::read_piece(std::size_t max_length) {
  Piece piece;
  int c = peek();
  if (c < 0) return piece;
  while (c >= 0 && c != '\r' && c != '\n' && piece.text.size() < max_length) {
    piece.text += static_cast<char>(c);
    ++pos_;
    c = peek();
  }
  if (c == '\r') {
    ++pos_;
    if (peek() == '\n') ++pos_;
  } else if (c == '\n') {
    ++pos_;
  } else if (c >= 0) {
    piece.status = Status::continues;
    return piece;
  }
  // A last line without a line end also gives line_end; the next call then reports end_of_file.
  piece.status = Status::line_end;
  return piece;
}

}  // namespace ts
