// Small file helpers of the command-line tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace ts::testing_files {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder named after the running test and the process (builds run side by side).
inline std::filesystem::path fresh_test_dir(const std::string& prefix) {
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
              std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The names in a folder, for checking that no temporary file is left behind.
inline std::set<std::string> folder_names(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.insert(e.path().filename().string());
  return names;
}

// The --screens dumps of a run in dir: their number, and row r (from 1) of dump n (from 1).
inline int screen_dump_count(const std::filesystem::path& dir) {
  if (!std::filesystem::exists(dir)) return 0;
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
}
inline std::string screen_dump_row(const std::filesystem::path& dir, int n, int r) {
  char name[32];
  std::snprintf(name, sizeof name, "screen-%04d.txt", n);
  std::istringstream in(read_file(dir / name));
  std::string line;
  for (int i = 0; i < r; ++i) std::getline(in, line);
  return line;
}

}  // namespace ts::testing_files
