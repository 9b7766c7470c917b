// The helper library's reader of keyed help libraries: a ".hlp" file of hash slots, key chains
// and texts, plain or compressed (then decoded through the ".tbl" file of the same name).
//
//   HLPREAD(library, key, buffer, lines, status)
//       status 0 in: looks the key up and reads the start of its text; 1 or -11 (any other value
//       but 0) in: continues the text the last read of that library left. Characters go into
//       buffer from its first position (its size on entry is the room; line feeds are counted,
//       not stored) until the text ends, `lines` line feeds are read (a limit below 1 reads as 1)
//       or the buffer is full; `lines` returns the lines read (a last line without its line
//       feed is read, not counted). Status out:
//          0 text complete         1 line limit reached, more text    -11 buffer full, more text
//         -1 key not found        -2 library cannot be opened         -3 table file cannot be
//         opened -4 two other libraries are in use                           -10 nothing to
//         continue -5 the library's slots, chains or text records are unusable (outside the file)
//         -6 the decoding data or a compressed text is unusable
//   HLPCLOSE(library, status)   status 0, or -9 when the library was not open
//
// Names are DOS paths; a name ends at its first NUL, and ".hlp" (".tbl") replaces its extension
// or is appended when it has none. At most two libraries are open at once; the slot table and the
// decoding data are read when a library is opened, and kept when it is closed: opening it again
// in the same run reads its files again only when they have changed since. Every offset and
// length read from a file is checked against the file: a damaged library gives a status, never a
// read outside it.
//
// HelpFile is the reader over bytes in memory (the fuzz target drives it directly).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts {

// The library's name with extension ext (".hlp", ".tbl"), as the reader opens it.
std::string help_file_name(std::string_view library, std::string_view ext);

// The hash of a key (up to its first NUL, its bytes signed), before the modulo by the slot count.
std::uint16_t help_key_hash(std::string_view key);

class HelpFile {
 public:
  // 0, -3 (compressed and no table), -5 or -6.
  std::int16_t load(std::string library, std::optional<std::string> table);
  // Starts the text of key: 0, -1 or -5.
  std::int16_t find(std::string_view key);
  // HLPREAD's reading step on the text started by find; -10 when none is pending.
  std::int16_t read(std::string& buffer, std::int16_t& lines);

 private:
  struct Cursor {
    std::size_t next = 0;  // next byte of the text (plain) or of the bit stream
    std::uint32_t remaining = 0;
    bool first = true;  // compressed: the next character is the plain first byte
    std::uint8_t previous = 0;
    std::uint32_t bits = 0;
    int held = 0;
    std::optional<std::uint8_t> peeked;
  };
  // The next character of the text without taking it; std::nullopt for a damaged text.
  std::optional<std::uint8_t> peek();
  std::optional<std::uint32_t> take_bits(int count);

  std::string library_;
  std::string table_;
  bool plain_ = true;
  std::uint16_t slots_ = 0;
  std::uint32_t base_ = 0;
  std::optional<Cursor> cursor_;
};

void HLPREAD(std::string_view library, std::string_view key, std::string& buffer,
             std::int16_t& lines, std::int16_t& status);
void HLPCLOSE(std::string_view library, std::int16_t& status);

// Closes every library (tests, and a fresh run).
void reset_help_libraries();

}  // namespace ts
