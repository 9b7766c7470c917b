// Fuzz target of the screen-library reader. An input is a few control bytes and a library file:
//   byte 0  bit 0 switches the program's colours on
//   byte 1  row, byte 2 column (signed)
//   byte 3  name length n, then n bytes of the screen name
//   rest    the library file
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "common/screen_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  if (input.size() < 4) return 0;
  const bool colors_on = (input[0] & 1) != 0;
  const int row = static_cast<std::int8_t>(input[1]);
  const int col = static_cast<std::int8_t>(input[2]);
  const std::size_t name_size = std::min<std::size_t>(input[3], input.size() - 4);
  const std::string name(input.begin() + 4, input.begin() + 4 + static_cast<long>(name_size));
  const std::span<const std::uint8_t> file = input.subspan(4 + name_size);

  ts::ScreenLibrary library;
  library.set_opener([file](std::string_view) {
    return ts::SlbOpened{std::make_unique<ts::SlbMemorySource>(file), ts::SLB_OK};
  });
  std::array<std::int16_t, ts::SLB_COLORS> colors{};
  for (std::size_t k = 0; k < colors.size(); ++k) colors[k] = static_cast<std::int16_t>(k * 17);
  library.set_colors(colors);
  if (colors_on) library.use_colors();
  ts::Screen screen;
  if (library.open("FUZZ.SLB") == ts::SLB_OK) {
    library.show(row, col, name, screen);
    library.show(0, 0, name, screen);
  }
  library.close();
  return 0;
}
