#include "platform/keyboard.h"

#include "console_fixture.h"
#include "platform/clock.h"

namespace ts {
namespace {

using KeyboardTest = ConsoleTest;

TEST(KeyViewsTest, EachViewGivesItsCode) {
  struct Case {
    Key key;
    std::string text;
    int code;
    int last;
  };
  const Case cases[] = {
      {Key::ch('a'), "a", 97, 97},
      {Key::ch(27), "\x1B", 27, 27},
      {Key::ext(scan::kAltD), std::string{'\0', 32}, -32, 32},
      {Key::ext(scan::kAltC), std::string{'\0', 46}, -46, 46},
      {Key::ext(scan::kDown), std::string{'\0', 80}, -80, 80},
      {Key::ch('P'), "P", 80, 80},  // acts like Down where the last character decides
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_text(c.key), c.text);
    EXPECT_EQ(key_code(c.key), c.code);
    EXPECT_EQ(last_char_code(c.key), c.last);
    EXPECT_EQ(last_char_code(c.text), c.last);
    EXPECT_EQ(key_from_text(c.text), c.key);
  }
  EXPECT_EQ(last_char_code(std::string_view{}), 0);
  EXPECT_FALSE(key_from_text("").has_value());
  EXPECT_FALSE(key_from_text("ab").has_value());
}

TEST_F(KeyboardTest, ScriptedEscAndDownArrive) {
  script("{Esc}{Down}x");
  EXPECT_EQ(keyboard().INKEY(), "\x1B");
  EXPECT_EQ(keyboard().INKEY(), std::string({'\0', '\x50'}));
  EXPECT_EQ(keyboard().GETKEY(), 'x');
  EXPECT_EQ(keyboard().INKEY(), "");
  EXPECT_THROW(keyboard().read_key(), KeysExhausted);
}

TEST_F(KeyboardTest, KeysArriveOnlyWhenTheProgramLooks) {
  script("abc");
  EXPECT_EQ(keyboard().KEYSWAITING(), 1);  // one key handed over per look
  EXPECT_EQ(keyboard().KEYSWAITING(), 1);
  keyboard().FLUSHKEYS();  // discards "a" only; "b" is still to come
  EXPECT_EQ(keyboard().read_key_flushed(), Key::ch('b'));
  const Key stuffed[] = {Key::ext(scan::kDown), Key::ch(27)};
  keyboard().STUFFKEYS(stuffed);
  EXPECT_EQ(keyboard().KEYSWAITING(), 2);
  EXPECT_EQ(keyboard().buffer().size(), 2u);
  EXPECT_EQ(keyboard().read_key(), Key::ext(scan::kDown));
  EXPECT_EQ(keyboard().read_key(), Key::ch(27));
  EXPECT_EQ(keyboard().read_key(), Key::ch('c'));
}

TEST_F(KeyboardTest, TimedWaitEndsInVirtualTime) {
  // The wait loop of the message routines: until the time passes or a key waits.
  auto wait_for = [](int seconds) {
    const double start = clock().TIMER();
    int polls = 0;
    while (clock().TIMER() <= start + seconds) {
      if (keyboard().KEYSWAITING() > 0) return true;
      ++polls;
    }
    return false;
  };
  script("{Wait 5}k");
  const std::uint64_t t0 = clock().elapsed_ticks();
  EXPECT_FALSE(wait_for(4));  // the key comes after 5 seconds: the 4-second wait runs out
  const auto spent = clock().elapsed_ticks() - t0;
  EXPECT_GE(spent, static_cast<std::uint64_t>(4 * kTicksPerSecond));
  EXPECT_LE(spent, static_cast<std::uint64_t>(5 * kTicksPerSecond));
  EXPECT_TRUE(wait_for(4));
  EXPECT_EQ(keyboard().INKEY(), "k");
}

TEST_F(KeyboardTest, BlockingReadSkipsAScriptedWait) {
  script("{Wait 30}z");
  const std::uint64_t t0 = clock().elapsed_ticks();
  EXPECT_EQ(keyboard().read_key(), Key::ch('z'));
  EXPECT_GE(clock().elapsed_ticks() - t0, static_cast<std::uint64_t>(30 * kTicksPerSecond));
}

TEST_F(KeyboardTest, PollingForeverEndsAfterTenVirtualMinutes) {
  script("q");
  EXPECT_EQ(keyboard().INKEY(), "q");
  const std::uint64_t t0 = clock().elapsed_ticks();
  EXPECT_THROW(
      {
        for (;;) keyboard().INKEY();
      },
      KeysExhausted);
  const double minutes = static_cast<double>(clock().elapsed_ticks() - t0) / kTicksPerSecond / 60;
  EXPECT_NEAR(minutes, 10, 0.01);
}

TEST_F(KeyboardTest, WaitHookOncePerStretchOfEmptyPolls) {
  int waits = 0;
  keyboard().set_wait_hook([&] { ++waits; });
  script("{Wait 1}ab");
  while (keyboard().INKEY().empty()) {
  }
  EXPECT_EQ(waits, 1);  // many empty polls, one dump
  keyboard().read_key();
  EXPECT_EQ(waits, 2);  // a read that finds the buffer empty waits for the person
  keyboard().STUFFKEYS(std::vector<Key>{Key::ch('s')});
  keyboard().read_key();
  EXPECT_EQ(waits, 2);  // a key already in the buffer: no wait
  EXPECT_THROW(keyboard().read_key(), KeysExhausted);
  EXPECT_EQ(waits, 3);
}

}  // namespace
}  // namespace ts
