/*
 * Keeps one open library file, its index offset and a colour table, and draws named screens from
 * them. The SLB functions pass their calls on to a single shared ScreenLibrary object. Colours and
 * the colour switch are independent of the open file and survive a close or a new open.
 */
#include "common/screen_library.h"

#include <string>

#include "common/screen_library_file.h"
#include "platform/strings.h"

namespace ts {

namespace {

std::string_view up_to_nul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

// Only the low byte is kept: 300 becomes 44.
void ScreenLibrary::set_colors(std::span<const std::int16_t, SLB_COLORS> colors) {
  for (std::size_t k = 0; k < SLB_COLORS; ++k)
    colors_[k] = static_cast<std::uint8_t>(colors[k] & 0xFF);
}

// The old library is closed first, so a failed open leaves none open. source_ is set only after
// the header has passed its check.
SlbStatus ScreenLibrary::open(std::string_view dos_name) {
  close();
  SlbOpened opened = opener_ ? opener_(up_to_nul(dos_name)) : slb_open_file(up_to_nul(dos_name));
  // A success status that comes without a source is turned into SLB_NOT_OPEN.
  if (opened.status != SLB_OK || !opened.source)
    return opened.status != SLB_OK ? opened.status : SLB_NOT_OPEN;
  const SlbHeader header = slb_read_header(*opened.source);
  if (header.status != SLB_OK) {
    opened.source->close();
    return header.status;
  }
  source_ = std::move(opened.source);
  index_offset_ = header.index_offset;
  return SLB_OK;
}

// The index and the record are read again on each call, and the name is upper-cased before the
// lookup. A failure at either step returns before anything is drawn.
SlbStatus ScreenLibrary::show(int row, int col, std::string_view name, Screen& target) {
  if (!source_) return SLB_NOT_OPEN;
  const SlbLookup found = slb_find(*source_, index_offset_, UCASE(name));
  if (found.status != SLB_OK) return found.status;
  const SlbRecord record = slb_read_record(*source_, found.record_offset);
  if (record.status != SLB_OK) return record.status;
  const SlbScreen& screen = record.screen;
  slb_draw(screen, row == 0 ? screen.row : row, col == 0 ? screen.col : col,
           colors_on_ ? &colors_ : nullptr, target);
  return SLB_OK;
}

// Closing when nothing is open succeeds, so open() and the reset can call it freely.
SlbStatus ScreenLibrary::close() {
  if (!source_) return SLB_OK;
  const SlbStatus status = source_->close();
  source_.reset();
  return status;
}

ScreenLibrary& screen_library() {
  static ScreenLibrary library;
  return library;
}

void reset_screen_library() {
  // Closed explicitly before the fresh object replaces the old one and its opener.
  screen_library().close();
  screen_library() = ScreenLibrary{};
}

void SLBSETCLR(std::span<const std::int16_t, SLB_COLORS> colors) {
  screen_library().set_colors(colors);
}

SlbStatus SLBOPEN(std::string_view name) {
  return screen_library().open(name);
}

void SLBUSECLR() {
  screen_library().use_colors();
}

SlbStatus SLBSHOW(int row, int col, std::string_view name) {
  return screen_library().show(row, col, name, screen());
}

SlbStatus SLBCLOSE() {
  return screen_library().close();
}

}  // namespace ts
