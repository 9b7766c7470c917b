// The list files a test writes: overflow records end to end, and numbered-list records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_files.h"
#include "platform/strings.h"
#include "tests/support/test_files.h"

namespace ts::testing {

namespace fs = std::filesystem;

// Overflow records written end to end as a list file.
inline void write_records(const fs::path& path, const std::vector<OVFREC>& records) {
  std::string bytes;
  for (const OVFREC& r : records) bytes += r.bytes();
  testing_files::write_file(path, bytes);
}

// A numbered-list record.
inline OVFREC list_entry(std::int32_t next, int list, std::string_view description,
                         std::string_view amount, std::string_view second = "") {
  OVFREC r;
  r.set_next(next);
  r.set_list(list);
  r.set_description(description);
  r.set_first_amount_text(amount);
  r.set_field(61, 10, second);
  return r;
}

// A list table file of 150 lines, the given entries' first records set.
inline std::string list_table(const std::map<int, int>& firsts) {
  std::string text;
  for (int k = 1; k <= 150; ++k) {
    const auto it = firsts.find(k);
    text += it == firsts.end() ? " 0,  0,  0\r\n"
                               : concat({" ", std::to_string(it->second), ",  0,  0\r\n"});
  }
  return text;
}

}  // namespace ts::testing
