// The screen library: named, laid-out screens read from the screen-library file and shown on the
// text screen. One library is open at a time per process; failures come back as status values
// (see screen_library_format.h), nothing is shown by the library itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "common/screen_library_format.h"

namespace ts {

class ScreenLibrary {
 public:
  // Takes the low byte of each of the 20 colours as the program's colour table.
  void set_colors(std::span<const std::int16_t, SLB_COLORS> colors);
  // Closes a library still open, then opens and checks the named file.
  SlbStatus open(std::string_view dos_name);
  // Colour-mapped screens take their attributes from the program's colour table from now on.
  void use_colors() { colors_on_ = true; }
  // Shows the named screen with its top-left cell at (row, col); 0 takes the stored value.
  SlbStatus show(int row, int col, std::string_view name, Screen& target);
  SlbStatus close();

  bool is_open() const { return source_ != nullptr; }
  void set_opener(SlbOpener opener) { opener_ = std::move(opener); }

 private:
  SlbOpener opener_;
  std::unique_ptr<SlbSource> source_;
  std::uint32_t index_offset_ = 0;
  std::array<std::uint8_t, SLB_COLORS> colors_{};
  bool colors_on_ = false;
};

// The process-wide library, and its reset for tests and for a new program (closed, colours off,
// the default opener).
ScreenLibrary& screen_library();
void reset_screen_library();

// The helper library's operations, on the process-wide library and the text screen. A file name
// ends at its first NUL.
void SLBSETCLR(std::span<const std::int16_t, SLB_COLORS> colors);
SlbStatus SLBOPEN(std::string_view name);
void SLBUSECLR();
SlbStatus SLBSHOW(int row, int col, std::string_view name);
SlbStatus SLBCLOSE();

}  // namespace ts
