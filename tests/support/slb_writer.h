// Builds screen-library files for tests, in every coding method, with or without a colour map.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts::test {

enum class SlbMethod {
  raw,          // method 0: the values themselves
  runs,         // method 1: runs of values below 80h
  byte_marker,  // method 2, marker word with high byte 0
  word_marker,  // method 2 or more, marker word with a high byte
};

struct SlbPlaneCoding {
  SlbMethod method = SlbMethod::raw;
  std::uint8_t method_byte = 0;  // 0 = the natural byte for the method (0, 1, 2)
  std::uint16_t marker = 0x00FF;
};

struct SlbScreenSpec {
  std::string name;  // written as given (upper case is the caller's choice)
  std::uint8_t row = 1, col = 1, width = 0, height = 0;
  std::vector<std::uint8_t> chars, attrs;  // width x height each
  std::optional<std::array<std::uint8_t, 20>> color_map;
  SlbPlaneCoding char_coding, attr_coding;
  std::uint8_t kind = 0;
};

struct SlbFile {
  std::vector<std::uint8_t> bytes;
  std::uint32_t index_offset = 0;
  std::vector<std::uint32_t> record_offsets;  // one per screen, in order
};

// One plane in the given coding, method byte and length included.
std::vector<std::uint8_t> slb_encode_plane(const std::vector<std::uint8_t>& values,
                                           const SlbPlaneCoding& coding);

// A whole library: header, the records, then the index (entries in the order given).
SlbFile slb_build(const std::vector<SlbScreenSpec>& screens);

// A screen of width x height cells whose characters and attributes follow simple patterns.
SlbScreenSpec slb_pattern_screen(std::string name, std::uint8_t width, std::uint8_t height);

}  // namespace ts::test
