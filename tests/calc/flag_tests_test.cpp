/*
 * Checks that ISYES accepts a leading Y or 1, and ISSET a leading character other than blank or 0,
 * while empty text is false for both.
 */
#include <gtest/gtest.h>

#include "calc/shared/shared.h"

namespace ts {
namespace {

TEST(FlagTests, YesAndSetReadTheFirstCharacterOnly) {
  struct Case {
    const char* flag;
    std::int16_t yes;
    std::int16_t set;
  };
  const Case cases[] = {
      {"Y", -1, -1}, {"1", -1, -1}, {"YES", -1, -1}, {"N", 0, -1}, {"y", 0, -1}, {"0", 0, 0},
      {" ", 0, 0},   {"X", 0, -1},  {" Y", 0, 0},    {"0Y", 0, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ISYES(c.flag), c.yes) << '"' << c.flag << '"';
    EXPECT_EQ(ISSET(c.flag), c.set) << '"' << c.flag << '"';
  }
  // True is all bits set, so the results combine bitwise.
  EXPECT_EQ(ISYES("Y") & ISSET("X"), -1);
  // False is 0, so its complement is the full true value.
  EXPECT_EQ(~ISYES("N"), -1);
}

}  // namespace
}  // namespace ts
