// A runner with a registry of the test's own, and the trace of the programs each run started.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/runner.h"

namespace ts::testing {

class RunnerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runner();
    runner().set_registry(&registry_);
  }
  void TearDown() override { reset_runner(); }

  RunOutcome run(std::string_view first) {
    trace_.clear();
    return runner().run(first, [&](std::string_view name) { trace_.emplace_back(name); });
  }

  ProgramRegistry registry_;
  std::vector<std::string> trace_;
};

}  // namespace ts::testing
