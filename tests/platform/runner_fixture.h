// A runner with a registry of the test's own, and the trace of the programs each run started;
// every service of the platform starts fresh. A fixture of a higher layer calls `reset_all()`
// before `RunnerFixture::SetUp()` and after `RunnerFixture::TearDown()`.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_reset.h"
#include "platform/runner.h"

namespace ts::testing {

class RunnerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_platform();
    runner().set_registry(&registry_);
  }
  void TearDown() override { reset_platform(); }

  RunOutcome run(std::string_view first) {
    trace_.clear();
    return runner().run(first, [&](std::string_view name) { trace_.emplace_back(name); });
  }

  ProgramRegistry registry_;
  std::vector<std::string> trace_;
};

}  // namespace ts::testing
