// A fresh console for each test: blank screen, no windows, the virtual clock, no keys (and every
// other service of the platform at its start).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/platform_reset.h"

namespace ts {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_platform(); }
  void TearDown() override { reset_platform(); }

  static void script(std::string_view text) {
    ParsedScript parsed = parse_key_script(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    keyboard().use_script(parsed.items);
  }
};

}  // namespace ts
