// A fresh DOS world for each test: every service of the platform at its start, drive C: and D: on
// new temporary folders, printer sinks in C:'s folder, and helpers to build and read host files
// byte by byte. A fixture of a higher layer calls `reset_all()` before `DosTest::SetUp()` and
// after `DosTest::TearDown()`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/dos.h"
#include "platform/platform_reset.h"
#include "platform/rt_error.h"
#include "tests/support/test_files.h"

namespace ts::testing {

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base_ = testing_files::fresh_test_dir("ts-dos-" + std::string(info->test_suite_name()) + "-");
    std::filesystem::create_directories(base_ / "c");
    std::filesystem::create_directories(base_ / "d");
    reset_platform();
    dos().drives().clear();
    dos().drives().map('C', base_ / "c");
    dos().drives().map('D', base_ / "d");
    dos().drives().set_current_drive('C');
    for (int port = 1; port <= 3; ++port)
      dos().printers().set_sink(port, base_ / ("lpt" + std::to_string(port) + ".out"));
  }
  void TearDown() override {
    reset_platform();
    std::filesystem::remove_all(base_);
  }

  std::filesystem::path host(std::string_view rel) const { return base_ / std::string(rel); }
  void write_host(std::string_view rel, std::string_view bytes) const {
    std::filesystem::create_directories(host(rel).parent_path());
    std::ofstream out(host(rel), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read_host(std::string_view rel) const {
    std::ifstream in(host(rel), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool host_exists(std::string_view rel) const { return std::filesystem::exists(host(rel)); }

  std::filesystem::path base_;
};

// The run-time error number an operation raises, 0 when it succeeds.
template <class Op>
int error_of(Op&& op) {
  try {
    op();
    return 0;
  } catch (const RuntimeError& e) {
    return e.number();
  }
}

}  // namespace ts::testing
