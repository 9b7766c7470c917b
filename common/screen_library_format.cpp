/*
 * Reads a screen library from a byte source and turns one stored screen into cells on the text
 * screen. The path runs from slb_read_header, which gives the index offset, through slb_find,
 * which gives the record offset, to slb_read_record, whose decoded screen slb_draw writes out. No
 * state is kept between calls, so the caller hands each result to the next step. A record body
 * holds two coded planes, characters and then attributes, which slb_decode_plane expands in turn
 * from a shared position.
 */
#include "common/screen_library_format.h"

#include <algorithm>

namespace ts {

namespace {

// Low byte first. The caller must already have checked that pos + 1 lies inside the span.
std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t pos) {
  return static_cast<std::uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
}

// Each byte is widened to 32 unsigned bits before the shift, since 80h or more moved up by 24
// would not fit a signed int.
std::uint32_t dword_at(std::span<const std::uint8_t> bytes, std::size_t pos) {
  return static_cast<std::uint32_t>(bytes[pos]) | static_cast<std::uint32_t>(bytes[pos + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[pos + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[pos + 3]) << 24;
}

// Appends `count` copies of `value`, keeping no more than `cells` values.
void append_run(std::vector<std::uint8_t>& out, std::size_t cells, std::size_t count,
                std::uint8_t value) {
  // The inner min keeps the subtraction from wrapping. With 10 cells, 8 values held and a run of
  // 5, only 2 are added and the rest is dropped without an error.
  const std::size_t room = cells - std::min(cells, out.size());
  out.insert(out.end(), std::min(count, room), value);
}

// Method 1: bytes below 80h are values; b >= 80h, c stands for c copies of b - 80h.
bool decode_method1(std::span<const std::uint8_t> data, std::size_t cells,
                    std::vector<std::uint8_t>& out) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::uint8_t b = data[i];
    if (b < 0x80) {
      append_run(out, cells, 1, b);
      continue;
    }
    // A run code in the last byte has no count, so the plane is refused. The pair 85h, 03h gives
    // three copies of 05h.
    if (++i >= data.size()) return false;
    append_run(out, cells, data[i], static_cast<std::uint8_t>(b - 0x80));
  }
  return true;
}

// Methods 2 and up: the marker (one byte when its high byte is 0, else the word, low byte first)
// is followed by a count and a value; any other byte is itself.
bool decode_marked(std::span<const std::uint8_t> data, std::uint16_t marker, std::size_t cells,
                   std::vector<std::uint8_t>& out) {
  const auto lo = static_cast<std::uint8_t>(marker & 0xFF);
  const auto hi = static_cast<std::uint8_t>(marker >> 8);
  const std::size_t marker_size = hi == 0 ? 1 : 2;
  std::size_t i = 0;
  while (i < data.size()) {
    // With a two-byte marker, a low byte that is not followed by the high byte is an ordinary
    // value, also at the very end of the data.
    const bool at_marker = data[i] == lo && (hi == 0 || (i + 1 < data.size() && data[i + 1] == hi));
    if (!at_marker) {
      append_run(out, cells, 1, data[i]);
      ++i;
      continue;
    }
    i += marker_size;
    // Both the count and the value must still be there. With the marker 1Bh, the bytes 41h 1Bh 04h
    // 20h give one 41h and four 20h.
    if (i + 2 > data.size()) return false;
    append_run(out, cells, data[i], data[i + 1]);
    i += 2;
  }
  return true;
}

}  // namespace

SlbRead SlbMemorySource::read(std::uint32_t offset, std::size_t count) {
  SlbRead result;
  // Reading at or past the end succeeds with no bytes, which slb_find takes as the end of the
  // index.
  if (offset >= bytes_.size()) return result;
  const std::size_t n = std::min(count, bytes_.size() - offset);
  result.bytes.assign(bytes_.begin() + offset, bytes_.begin() + offset + n);
  return result;
}

SlbHeader slb_read_header(SlbSource& source) {
  SlbRead head = source.read(0, SLB_HEADER_SIZE);
  if (head.status != SLB_OK) return {head.status, 0};
  // The size is tested first because std::equal reads as many bytes of the head as the signature
  // has.
  if (head.bytes.size() < SLB_HEADER_SIZE ||
      !std::equal(SLB_SIGNATURE.begin(), SLB_SIGNATURE.end(), head.bytes.begin(),
                  [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
    return {SLB_NOT_OPEN, 0};
  // The signature takes 18 bytes and this offset the last 4 of the 22-byte header.
  return {SLB_OK, dword_at(head.bytes, SLB_SIGNATURE.size())};
}

SlbLookup slb_find(SlbSource& source, std::uint32_t index_offset, std::string_view name) {
  if (name.empty()) return {SLB_NOT_FOUND, 0};
  // Held in 64 bits, so that stepping past the last 32-bit offset ends the loop instead of
  // wrapping to the start of the file.
  std::uint64_t pos = index_offset;
  // The index runs to the end of the file: an empty read there ends the search.
  while (pos <= UINT32_MAX) {
    SlbRead head = source.read(static_cast<std::uint32_t>(pos), 3);
    // A failed read inside the index is reported as not found; its own status is not passed on.
    if (head.status != SLB_OK) return {SLB_NOT_FOUND, 0};
    if (head.bytes.empty()) break;
    if (head.bytes.size() < 3 || word_at(head.bytes, 0) != SLB_INDEX_MARKER)
      return {SLB_NOT_FOUND, 0};
    const std::size_t n = head.bytes[2];
    if (pos + 3 > UINT32_MAX) return {SLB_NOT_FOUND, 0};
    // An entry is the marker word, the name length n, the name and the record offset, 3 + n + 4
    // bytes: a name of 5 letters takes 12.
    SlbRead rest = source.read(static_cast<std::uint32_t>(pos + 3), n + 4);
    if (rest.status != SLB_OK || rest.bytes.size() < n + 4) return {SLB_NOT_FOUND, 0};
    if (n == name.size() &&
        std::equal(name.begin(), name.end(), rest.bytes.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
      return {SLB_OK, dword_at(rest.bytes, n)};
    pos += 3 + n + 4;
  }
  return {SLB_NOT_FOUND, 0};
}

bool slb_decode_plane(std::span<const std::uint8_t> body, std::size_t& pos, std::size_t cells,
                      std::vector<std::uint8_t>& out) {
  out.clear();
  if (pos + 3 > body.size()) return false;
  const std::uint8_t method = body[pos];
  const std::size_t length = word_at(body, pos + 1);
  pos += 3;
  if (length > body.size() - pos) return false;
  std::span<const std::uint8_t> data = body.subspan(pos, length);
  // Moved before decoding, so that the next plane's start depends on the stored length and not on
  // how much the decoder used.
  pos += length;
  bool ok = true;
  if (method == 0) {
    // Surplus stored bytes are ignored; too few are caught by the size test at the end.
    out.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min(cells, length)));
  } else if (method == 1) {
    ok = decode_method1(data, cells, out);
  } else {
    // The marker word takes two bytes even when its high byte is 0 and a single byte marks the
    // runs.
    if (length < 2) return false;
    ok = decode_marked(data.subspan(2), word_at(data, 0), cells, out);
  }
  return ok && out.size() == cells;
}

SlbRecord slb_decode_body(std::span<const std::uint8_t> body) {
  SlbRecord record;
  SlbScreen& s = record.screen;
  if (body.size() < 5) return {SLB_SHORT_BODY, {}};
  s.row = body[0];
  s.col = body[1];
  s.width = body[2];
  s.height = body[3];
  s.color_mapped = body[4] != 0;
  // The limit also bounds the cell count, and with it the memory that the coded runs can fill.
  if (s.width > kScreenCols || s.height > kScreenRows) return {SLB_SHORT_BODY, {}};
  std::size_t pos = 5;
  if (s.color_mapped) {
    if (body.size() < pos + SLB_COLORS) return {SLB_SHORT_BODY, {}};
    std::copy_n(body.begin() + 5, SLB_COLORS, s.color_map.begin());
    pos += SLB_COLORS;
  }
  const auto cells = static_cast<std::size_t>(s.width * s.height);
  // The order matters: decoding the characters leaves pos at the start of the attribute plane.
  if (!slb_decode_plane(body, pos, cells, s.chars) || !slb_decode_plane(body, pos, cells, s.attrs))
    return {SLB_SHORT_BODY, {}};
  return record;
}

SlbRecord slb_read_record(SlbSource& source, std::uint32_t offset) {
  SlbRead head = source.read(offset, SLB_RECORD_HEADER_SIZE);
  if (head.status != SLB_OK || head.bytes.size() < SLB_RECORD_HEADER_SIZE ||
      word_at(head.bytes, 4) != SLB_RECORD_MARKER)
    return {SLB_NOT_FOUND, {}};
  if (head.bytes[6] != 0) return {SLB_BAD_KIND, {}};
  // The length counts the marker and the kind as well as the body.
  const std::size_t length = word_at(head.bytes, 0);
  // The offset test keeps the sum in the next read from wrapping round 32 bits.
  if (length < 3 || offset > UINT32_MAX - SLB_RECORD_HEADER_SIZE) return {SLB_SHORT_BODY, {}};
  // The marker and kind were read with the record header, so a length of 103 leaves a body of 100
  // bytes.
  const std::size_t body_size = length - 3;
  SlbRead body =
      source.read(offset + static_cast<std::uint32_t>(SLB_RECORD_HEADER_SIZE), body_size);
  if (body.status != SLB_OK) return {body.status, {}};
  if (body.bytes.size() < body_size) return {SLB_SHORT_BODY, {}};
  return slb_decode_body(body.bytes);
}

void slb_draw(const SlbScreen& screen, int row, int col,
              const std::array<std::uint8_t, SLB_COLORS>* colors, Screen& target) {
  const std::array<std::uint8_t, SLB_COLORS>& map = colors ? *colors : screen.color_map;
  for (int y = 0; y < screen.height; ++y) {
    // Video memory is one run of cells: a row start computed from (row, col) and written on.
    const long start = static_cast<long>(row - 1 + y) * kScreenCols + (col - 1);
    for (int x = 0; x < screen.width; ++x) {
      const long offset = start + x;
      // At row 1, column 79, the third cell of a row has offset 80 and lands in row 2, column 1.
      if (offset < 0 || offset >= kScreenRows * kScreenCols) continue;
      // Both planes must hold width x height values, as slb_decode_body makes sure they do.
      const auto i = static_cast<std::size_t>(y * screen.width + x);
      std::uint8_t attr = screen.attrs[i];
      // Colour numbers 1 to 20 are mapped; any other value stays as stored.
      if (screen.color_mapped && attr >= 1 && attr <= SLB_COLORS) attr = map[attr - 1u];
      target.put(static_cast<int>(offset / kScreenCols) + 1,
                 static_cast<int>(offset % kScreenCols) + 1, screen.chars[i], attr);
    }
  }
}

}  // namespace ts
