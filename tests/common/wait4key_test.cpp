/*
 * Checks through queued keys and the fixture's clock that WAIT4KEY ends on a key or after its
 * seconds, and which tones SOUNDIT plays.
 */
#include "common/message_line.h"
#include "msg_support.h"

namespace ts::test {
namespace {

using Wait4keyTest = MsgTest;

TEST_F(Wait4keyTest, DiscardsTheKeyThatEndedTheWait) {
  keys("ab");
  WAIT4KEY(10);
  EXPECT_EQ(keyboard().INKEY(), "b");
}

TEST_F(Wait4keyTest, WithNoKeyEndsInVirtualTime) {
  for (const int seconds : {0, 1, 4}) {
    keys("");
    const auto before = clock().elapsed_ticks();
    WAIT4KEY(seconds);
    const double waited = static_cast<double>(clock().elapsed_ticks() - before) / kTicksPerSecond;
    EXPECT_LE(waited, seconds + 0.6) << seconds;
    EXPECT_GE(waited, seconds - 0.6) << seconds;
  }
}

TEST_F(Wait4keyTest, WaitAcrossMidnightEnds) {
  ASSERT_TRUE(clock().set_virtual("01-01-1996", "23:59:59"));
  keys("");
  WAIT4KEY(3);
  // TIMER restarts from 0 at midnight, so three seconds after 23:59:59 it reads about 2, not some
  // 86,400.
  EXPECT_LT(clock().TIMER(), 10.0);
}

TEST_F(Wait4keyTest, SounditKinds) {
  SOUNDIT(1);
  SOUNDIT(2);
  SOUNDIT(0);
  const std::vector<Tone> expected = {{1000, 1}, {500, 2}, {500, 2}};
  EXPECT_EQ(speaker().tones(), expected);
}

}  // namespace
}  // namespace ts::test
