// Fuzz target of the help-library reader. An input is:
//   byte 0      bit 0: a table file exists; bits 1-7: the reading buffer's room less one, in
//               steps of 4 (1 to 509 characters)
//   bytes 1-2   length t of the table file (little-endian)
//   byte 3      length k of the key, then its k bytes
//   t bytes     the table file, then the rest: the library file
// The library is loaded, the key looked up and its text read to its end in blocks of up to
// eight lines, as the help window and the message lookup read it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/help_library.h"
#include "tests/fuzz/fuzz_entry.h"

TS_FUZZ_TARGET(fuzz_help_library) {
  std::span<const std::uint8_t> input(data, size);
  if (input.size() < 4) return 0;
  const bool has_table = (input[0] & 1) != 0;
  const std::size_t room = 1 + 4u * (input[0] >> 1);
  std::size_t at = 4;
  const std::size_t key_size = std::min<std::size_t>(input[3], input.size() - at);
  const std::string key(input.begin() + at, input.begin() + at + key_size);
  at += key_size;
  const std::size_t table_size =
      std::min<std::size_t>(input[1] | (std::size_t{input[2]} << 8), input.size() - at);
  std::optional<std::string> table;
  if (has_table) table = std::string(input.begin() + at, input.begin() + at + table_size);
  at += table_size;
  std::string library(input.begin() + at, input.end());

  ts::HelpFile file;
  if (file.load(std::move(library), std::move(table)) != 0) return 0;
  if (file.find(key) != 0) return 0;
  for (int call = 0; call < 70000; ++call) {
    std::string buffer(room, ' ');
    std::int16_t lines = 8;
    const std::int16_t status = file.read(buffer, lines);
    if (lines < 0 || lines > 8 || buffer.size() != room) __builtin_trap();
    if (status != 1 && status != -11) break;
  }
  return 0;
}
