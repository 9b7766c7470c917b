// Fixture writer of help libraries: plain ".hlp" files, and compressed ones with their ".tbl"
// decoding data (an encoder of one to three levels per preceding character and an escape).
// Header-only, so every test folder that reads help libraries can build its fixtures.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help_library.h"

namespace ts::testing {

struct HelpEntry {
  std::string key;
  std::string text;
};

struct HelpLibraryFiles {
  std::string hlp;
  std::string tbl;  // empty for a plain library
};

// A help text: each line padded with blanks to 60 characters and ended by a line feed.
inline std::string help_text(const std::vector<std::string>& lines) {
  // A longer line is cut at 60, so each line takes exactly 61 bytes of the text.
  std::string text;
  for (const std::string& line : lines) {
    std::string padded = line.substr(0, 60);
    padded.resize(60, ' ');
    text += padded + '\n';
  }
  return text;
}

namespace help_writer_detail {

// Writes the low `size` bytes of the value, lowest first, and drops higher bits: 0x0203 in 2 bytes
// goes out as 03 02.
inline void put_number(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Bits appended from the low end of each byte up.
struct BitWriter {
  std::string bytes;
  // 8 means that the last byte is full, so the first bit opens a new one and a writer given no
  // bits stays empty.
  int used = 8;
  // The lowest bit of the value goes first: put(1, 2) and then put(1, 1) append 1, 0, 1 and give
  // the byte 05h.
  void put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      if (used == 8) {
        bytes += '\0';
        used = 0;
      }
      if (((value >> i) & 1) != 0) bytes.back() = static_cast<char>(bytes.back() | (1 << used));
      ++used;
    }
  }
};

// Where a character sits in the decoding data of its preceding character.
struct Code {
  int level = 0;  // 1..levels, or 0 for the escape
  std::uint32_t value = 0;
};

// `data` holds the tables of one preceding character as they go into the .tbl file; `codes` gives
// the same places by following character, for the encoder.
struct Context {
  int levels = 1;
  int escape_bits = 0;
  std::map<std::uint8_t, Code> codes;
  std::string data;
};

// Level k has 2^k - 1 places, because k one bits are kept as the step to the next level.
inline constexpr std::array<std::size_t, 3> kCapacity = {1, 3, 7};

// Takes how often each character follows and gives the commonest the shortest codes; from the
// twelfth on they go to the escape table.
inline Context make_context(const std::map<std::uint8_t, int>& followers) {
  std::vector<std::pair<int, std::uint8_t>> order;
  // Negated counts sort the commonest first, equal counts by character code: a 5, b 5 and c 9 put
  // c in level 1, a and b in level 2.
  for (const auto& [ch, n] : followers) order.emplace_back(-n, ch);
  std::sort(order.begin(), order.end());
  Context c;
  std::size_t placed = 0;
  std::vector<std::vector<std::uint8_t>> levels;
  while (placed < order.size() && levels.size() < kCapacity.size()) {
    std::vector<std::uint8_t> level;
    while (level.size() < kCapacity[levels.size()] && placed < order.size())
      level.push_back(order[placed++].second);
    levels.push_back(level);
  }
  std::vector<std::uint8_t> escaped;
  while (placed < order.size()) escaped.push_back(order[placed++].second);
  if (levels.empty()) levels.emplace_back();
  // The escape width is the least that can number the escaped characters: 5 of them take 3 bits, a
  // single one takes none.
  c.levels = static_cast<int>(levels.size());
  while ((std::size_t{1} << c.escape_bits) < escaped.size()) ++c.escape_bits;
  c.data += static_cast<char>(c.levels);
  c.data += static_cast<char>(c.escape_bits);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    for (std::size_t v = 0; v < kCapacity[k]; ++v) {
      // Unfilled places are written as 0 to keep each table at its full size, but they get no
      // code.
      const std::uint8_t ch = v < levels[k].size() ? levels[k][v] : 0;
      c.data += static_cast<char>(ch);
      if (v < levels[k].size())
        c.codes[ch] = {static_cast<int>(k) + 1, static_cast<std::uint32_t>(v)};
    }
  }
  for (std::size_t v = 0; v < escaped.size(); ++v) {
    c.data += static_cast<char>(escaped[v]);
    c.codes[escaped[v]] = {0, static_cast<std::uint32_t>(v)};
  }
  return c;
}

// The library file around the text records (already encoded).
inline std::string library_file(const std::vector<HelpEntry>& entries,
                                const std::vector<std::string>& records, bool plain,
                                std::uint16_t slots) {
  std::vector<std::vector<std::size_t>> chains(slots);
  for (std::size_t i = 0; i < entries.size(); ++i)
    chains[(help_key_hash(entries[i].key) & 0x7FFF) % slots].push_back(i);
  // 1 byte for the kind, 2 for the slot count, 4 for `base` itself and 2 per slot: 21 for 7 slots.
  const std::uint32_t base = 7 + 2u * slots;
  // The chains hold absolute text positions, so their size must be known first: per entry the key,
  // a zero byte and a 3-byte position, and one zero byte to end each chain.
  std::size_t chain_bytes = 0;
  for (const auto& chain : chains) {
    for (const std::size_t i : chain) chain_bytes += entries[i].key.size() + 4;
    chain_bytes += 1;
  }
  std::vector<std::uint32_t> text_at(entries.size());
  std::uint32_t at = base + static_cast<std::uint32_t>(chain_bytes);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    text_at[i] = at;
    at += static_cast<std::uint32_t>(records[i].size());
  }
  std::string out;
  out += static_cast<char>(plain ? 1 : 0);
  put_number(out, slots, 2);
  put_number(out, base, 4);
  std::string chain_area;
  for (const auto& chain : chains) {
    // Slot offsets count from `base`; an empty chain still has its ending zero byte to point at.
    put_number(out, static_cast<std::uint32_t>(chain_area.size()), 2);
    for (const std::size_t i : chain) {
      chain_area += entries[i].key + '\0';
      put_number(chain_area, text_at[i], 3);
    }
    chain_area += '\0';
  }
  out += chain_area;
  for (const std::string& record : records) out += record;
  return out;
}

}  // namespace help_writer_detail

inline std::string write_plain_library(const std::vector<HelpEntry>& entries,
                                       std::uint16_t slots = 7) {
  std::vector<std::string> records;
  for (const HelpEntry& e : entries) {
    std::string record;
    help_writer_detail::put_number(record, static_cast<std::uint32_t>(e.text.size()), 2);
    records.push_back(record + e.text);
  }
  return help_writer_detail::library_file(entries, records, true, slots);
}

// Texts of characters 0 to 127 only.
inline HelpLibraryFiles write_compressed_library(const std::vector<HelpEntry>& entries,
                                                 std::uint16_t slots = 7) {
  using namespace help_writer_detail;
  // The first character of a text has no predecessor, so it is stored as it is. Characters index
  // these arrays directly, hence the limit of 127.
  std::array<std::map<std::uint8_t, int>, 128> followers;
  for (const HelpEntry& e : entries)
    for (std::size_t i = 1; i < e.text.size(); ++i)
      ++followers[static_cast<std::uint8_t>(e.text[i - 1])][static_cast<std::uint8_t>(e.text[i])];
  std::array<Context, 128> contexts;
  std::string offsets;
  std::string data;
  for (std::size_t p = 0; p < 128; ++p) {
    contexts[p] = make_context(followers[p]);
    put_number(offsets, static_cast<std::uint32_t>(data.size()), 2);
    data += contexts[p].data;
  }
  HelpLibraryFiles files;
  put_number(files.tbl, static_cast<std::uint32_t>(data.size()), 2);
  files.tbl += offsets + data;

  std::vector<std::string> records;
  for (const HelpEntry& e : entries) {
    std::string record;
    put_number(record, static_cast<std::uint32_t>(e.text.size()), 2);
    if (!e.text.empty()) {
      record += e.text.front();
      BitWriter bits;
      for (std::size_t i = 1; i < e.text.size(); ++i) {
        const Context& c = contexts[static_cast<std::uint8_t>(e.text[i - 1])];
        // The tables were counted from these same texts, so at() finds a code for each pair.
        const Code code = c.codes.at(static_cast<std::uint8_t>(e.text[i]));
        // One group of ones is written per level passed over. Level 2, value 1 gives 1, then 1, 0;
        // an escape after three levels gives six ones and then its number.
        const int through = code.level == 0 ? c.levels : code.level - 1;
        for (int k = 1; k <= through; ++k) bits.put((1u << k) - 1, k);
        if (code.level == 0)
          bits.put(code.value, c.escape_bits);
        else
          bits.put(code.value, code.level);
      }
      record += bits.bytes;
    }
    records.push_back(record);
  }
  files.hlp = library_file(entries, records, false, slots);
  return files;
}

}  // namespace ts::testing
