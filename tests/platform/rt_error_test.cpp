#include "platform/rt_error.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(RuntimeErrorTest, RetryableRetriesWhileTheHookAsks) {
  int failures_left = 2;
  int tries = 0;
  set_error_hook([](const RuntimeError& e) { return e.number() == 57; });
  int result = retryable([&] {
    ++tries;
    if (failures_left-- > 0) raise_error(57);
    return 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(tries, 3);

  try {
    retryable([] { raise_error(53); });
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  set_error_hook(nullptr);
}

}  // namespace
}  // namespace ts
