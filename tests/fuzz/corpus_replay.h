// Replays a committed fuzz corpus through its target, one input per file of the folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace ts::testing {

using FuzzTarget = int (*)(const std::uint8_t*, std::size_t);

inline void replay_corpus(std::string_view name, FuzzTarget target) {
  // Resolved from this header's own path as compiled, not the working directory, so the source
  // tree must still be there at run time.
  const auto dir = std::filesystem::path(__FILE__).parent_path() / "corpus" / name;
  // Returns from this function on failure, before directory_iterator could throw on a missing
  // folder.
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(target(bytes.data(), bytes.size()), 0);
    ++inputs;
  }
  // Without this, an empty corpus folder would pass without running the target once.
  EXPECT_GT(inputs, 0);
}

}  // namespace ts::testing
