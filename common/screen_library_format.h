// Screen-library file: the reader of the header, the index and the screen records, and the
// decoder of their two coded planes. Everything works on a byte source; every offset, length and
// run taken from the file is checked, so a damaged library gives an error status, never a read or
// a write out of bounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace ts {

// Status results of the screen-library operations (0 = success).
using SlbStatus = std::int16_t;
inline constexpr SlbStatus SLB_OK = 0;
inline constexpr SlbStatus SLB_NOT_OPEN = -1;    // no library, or a file that is not one
inline constexpr SlbStatus SLB_NOT_FOUND = -3;   // empty name, no such screen, damaged index
inline constexpr SlbStatus SLB_SHORT_BODY = -4;  // record body shorter than it declares
inline constexpr SlbStatus SLB_BAD_KIND = -7;    // record that is not a display screen
inline constexpr SlbStatus SLB_OS_ERROR = 256;   // plus the operating system's error number

inline constexpr std::size_t SLB_COLORS = 20;

inline constexpr std::size_t SLB_HEADER_SIZE = 22;
inline constexpr std::size_t SLB_RECORD_HEADER_SIZE = 7;
inline constexpr std::string_view SLB_SIGNATURE = "MicroHelp Library\x1a";
inline constexpr std::uint16_t SLB_INDEX_MARKER = 0x55BB;
inline constexpr std::uint16_t SLB_RECORD_MARKER = 0x55AA;

// What one read of the source gave: the bytes (fewer than asked at the end of the file) or, when
// the read failed, a non-zero status (256 + the operating system's error number, or a device
// error code).
struct SlbRead {
  std::vector<std::uint8_t> bytes;
  SlbStatus status = SLB_OK;
};

// An open library file, read at byte offsets.
class SlbSource {
 public:
  virtual ~SlbSource() = default;
  virtual SlbRead read(std::uint32_t offset, std::size_t count) = 0;
  // Closes the file; a non-zero status when closing failed.
  virtual SlbStatus close() { return SLB_OK; }
};

// Opens a library file by its DOS name for reading: the source, or the failure's status
// (SLB_NOT_OPEN for a missing file, 256 + the operating system's error number, a device code).
struct SlbOpened {
  std::unique_ptr<SlbSource> source;
  SlbStatus status = SLB_OK;
};
using SlbOpener = std::function<SlbOpened(std::string_view dos_name)>;

// A library held in memory (the bytes must outlive the source).
class SlbMemorySource : public SlbSource {
 public:
  explicit SlbMemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  SlbRead read(std::uint32_t offset, std::size_t count) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// A decoded screen record.
struct SlbScreen {
  int row = 0;  // stored top-left cell, from 1
  int col = 0;
  int width = 0;
  int height = 0;
  bool color_mapped = false;
  std::array<std::uint8_t, SLB_COLORS> color_map{};
  std::vector<std::uint8_t> chars;  // width x height, row by row
  std::vector<std::uint8_t> attrs;  // attributes, or colour numbers when color_mapped
};

// The index offset of a library whose header is good, else SLB_NOT_OPEN or the read's status.
struct SlbHeader {
  SlbStatus status = SLB_OK;
  std::uint32_t index_offset = 0;
};
SlbHeader slb_read_header(SlbSource& source);

// Finds `name` (already in upper case) in the index: the record offset, or SLB_NOT_FOUND.
struct SlbLookup {
  SlbStatus status = SLB_OK;
  std::uint32_t record_offset = 0;
};
SlbLookup slb_find(SlbSource& source, std::uint32_t index_offset, std::string_view name);

// Reads and decodes the screen record at `offset`.
struct SlbRecord {
  SlbStatus status = SLB_OK;
  SlbScreen screen;
};
SlbRecord slb_read_record(SlbSource& source, std::uint32_t offset);

// Decodes a record body; SLB_SHORT_BODY when the body does not hold what it declares or the
// screen does not fit the 80 x 25 screen.
SlbRecord slb_decode_body(std::span<const std::uint8_t> body);

// Decodes one plane starting at `pos` into exactly `cells` values; advances `pos` past the plane.
// False when the plane runs past the body or gives fewer values.
bool slb_decode_plane(std::span<const std::uint8_t> body, std::size_t& pos, std::size_t cells,
                      std::vector<std::uint8_t>& out);

// Writes the screen with its top-left cell at (row, col), row under row, as direct video-memory
// writes do: a row that runs past column 80 goes on in the next row, and cells that fall outside
// the 25 rows are dropped. `colors`, when given, replaces the screen's own colour map.
void slb_draw(const SlbScreen& screen, int row, int col,
              const std::array<std::uint8_t, SLB_COLORS>* colors, Screen& target);

}  // namespace ts
