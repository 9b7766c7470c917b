/*
 * Builds a screen library in memory as a vector of bytes. slb_build writes the signature, a place
 * for the index offset, one record per screen and then the index; it notes where each record
 * starts on the way, because the index repeats those positions. The two planes of a screen go
 * through slb_encode_plane, which picks the encoder and puts the method byte and length in front.
 * Numbers of several bytes are written low byte first, and a plane that its coding cannot express
 * throws std::invalid_argument.
 */
#include "tests/support/slb_writer.h"

#include <stdexcept>
#include <string_view>

namespace ts::test {

namespace {

void put_word(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put_dword(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_word(out, value & 0xFFFF);
  put_word(out, value >> 16);
}

// Length of the run of equal values starting at i, at most 255.
std::size_t run_length(const std::vector<std::uint8_t>& values, std::size_t i) {
  // The count has to fit one byte, so a longer run is split: 300 equal values give runs of 255 and
  // 45.
  std::size_t n = 1;
  while (i + n < values.size() && values[i + n] == values[i] && n < 255) ++n;
  return n;
}

// The high bit marks a run, which is why the values must stay below 80h. From three equal values
// on, the marked value and a count are written: 20 20 20 41 becomes A0 03 41.
std::vector<std::uint8_t> encode_runs(const std::vector<std::uint8_t>& values) {
  std::vector<std::uint8_t> data;
  for (std::size_t i = 0; i < values.size();) {
    if (values[i] >= 0x80) throw std::invalid_argument("method 1 codes only values below 80h");
    const std::size_t n = run_length(values, i);
    if (n >= 3) {
      data.push_back(static_cast<std::uint8_t>(0x80 | values[i]));
      data.push_back(static_cast<std::uint8_t>(n));
    } else {
      data.insert(data.end(), n, values[i]);
    }
    i += n;
  }
  return data;
}

// A value equal to the marker's low byte is always written as a run, so that no literal byte
// can be taken for the marker.
std::vector<std::uint8_t> encode_marked(const std::vector<std::uint8_t>& values,
                                        std::uint16_t marker) {
  const auto lo = static_cast<std::uint8_t>(marker & 0xFF);
  const auto hi = static_cast<std::uint8_t>(marker >> 8);
  std::vector<std::uint8_t> data;
  put_word(data, marker);
  for (std::size_t i = 0; i < values.size();) {
    const std::size_t n = run_length(values, i);
    // With the marker 00FFh, four values 05 become FF 04 05, and a single FF becomes FF 01 FF.
    if (n >= 4 || values[i] == lo) {
      data.push_back(lo);
      if (hi != 0) data.push_back(hi);
      data.push_back(static_cast<std::uint8_t>(n));
      data.push_back(values[i]);
      i += n;
    } else {
      data.push_back(values[i]);
      ++i;
    }
  }
  return data;
}

}  // namespace

std::vector<std::uint8_t> slb_encode_plane(const std::vector<std::uint8_t>& values,
                                           const SlbPlaneCoding& coding) {
  std::vector<std::uint8_t> data;
  // A method byte other than 0 is written unchanged, whichever encoder runs.
  std::uint8_t method = coding.method_byte;
  switch (coding.method) {
    case SlbMethod::raw:
      data = values;
      break;
    case SlbMethod::runs:
      data = encode_runs(values);
      if (method == 0) method = 1;
      break;
    case SlbMethod::byte_marker:
    case SlbMethod::word_marker:
      // A marker with high byte 0 belongs to byte_marker and one with a high byte to word_marker;
      // the default 00FFh therefore throws with word_marker.
      if ((coding.method == SlbMethod::byte_marker) != (coding.marker >> 8 == 0))
        throw std::invalid_argument("marker does not suit the method");
      data = encode_marked(values, coding.marker);
      if (method == 0) method = 2;
      break;
  }
  // The length field has 16 bits. It counts the coded bytes, the marker word among them.
  if (data.size() > 0xFFFF) throw std::invalid_argument("plane too long");
  std::vector<std::uint8_t> out{method};
  put_word(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

SlbFile slb_build(const std::vector<SlbScreenSpec>& screens) {
  SlbFile file;
  constexpr std::string_view signature = "MicroHelp Library\x1a";
  file.bytes.assign(signature.begin(), signature.end());
  put_dword(file.bytes, 0);  // index offset, set below
  for (const SlbScreenSpec& s : screens) {
    std::vector<std::uint8_t> body{s.row, s.col, s.width, s.height,
                                   static_cast<std::uint8_t>(s.color_map ? 1 : 0)};
    if (s.color_map) body.insert(body.end(), s.color_map->begin(), s.color_map->end());
    for (const auto& [plane, coding] :
         {std::pair{&s.chars, &s.char_coding}, std::pair{&s.attrs, &s.attr_coding}}) {
      const std::vector<std::uint8_t> coded = slb_encode_plane(*plane, *coding);
      body.insert(body.end(), coded.begin(), coded.end());
    }
    file.record_offsets.push_back(static_cast<std::uint32_t>(file.bytes.size()));
    // The 3 stands for the 55AAh word and the kind byte, which come between the two leading words
    // and the body.
    put_word(file.bytes, static_cast<std::uint32_t>(body.size() + 3));
    put_word(file.bytes, 0);
    put_word(file.bytes, 0x55AA);
    file.bytes.push_back(s.kind);
    file.bytes.insert(file.bytes.end(), body.begin(), body.end());
  }
  file.index_offset = static_cast<std::uint32_t>(file.bytes.size());
  for (std::size_t i = 0; i < screens.size(); ++i) {
    put_word(file.bytes, 0x55BB);
    file.bytes.push_back(static_cast<std::uint8_t>(screens[i].name.size()));
    file.bytes.insert(file.bytes.end(), screens[i].name.begin(), screens[i].name.end());
    put_dword(file.bytes, file.record_offsets[i]);
  }
  // The signature takes 18 bytes, so the index offset lies in bytes 18 to 21 and the first record
  // starts at 22.
  for (int k = 0; k < 4; ++k)
    file.bytes[18 + static_cast<std::size_t>(k)] =
        static_cast<std::uint8_t>(file.index_offset >> (8 * k));
  return file;
}

SlbScreenSpec slb_pattern_screen(std::string name, std::uint8_t width, std::uint8_t height) {
  SlbScreenSpec s;
  s.name = std::move(name);
  s.width = width;
  s.height = height;
  // Both planes stay below 80h, so they suit every method. In the attributes four values 1F are
  // followed by three equal ones: encode_runs shortens both groups, encode_marked only the four.
  const std::size_t cells = std::size_t{width} * height;
  for (std::size_t i = 0; i < cells; ++i) {
    // Letters broken by stretches of blanks, so that runs and literals both occur.
    s.chars.push_back(i % 11 < 6 ? ' ' : static_cast<std::uint8_t>('A' + i % 26));
    s.attrs.push_back(i % 7 < 4 ? 0x1F : static_cast<std::uint8_t>(0x07 + (i / 7) % 3));
  }
  return s;
}

}  // namespace ts::test
