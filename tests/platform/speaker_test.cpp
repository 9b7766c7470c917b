/*
 * Plays tones through direct SOUND calls and through raw writes to the timer and speaker ports,
 * and expects both to end up in the tones() log. In the port test the length of a tone comes from
 * the test clock: it is logged with the ticks that pass before the next divisor or the switch-off.
 * Nothing sounds until both the speaker bits and a divisor are set.
 */
#include "platform/speaker.h"

#include "console_fixture.h"
#include "platform/clock.h"

namespace ts {
namespace {

using SpeakerTest = ConsoleTest;

TEST_F(SpeakerTest, SoundIsLoggedAndRingsTheBell) {
  int bells = 0;
  speaker().set_bell([&] { ++bells; });
  speaker().SOUND(1000, 1);
  speaker().SOUND(500, 2);
  EXPECT_EQ(speaker().tones(), (std::vector<Tone>{{1000, 1}, {500, 2}}));
  EXPECT_EQ(bells, 2);
}

TEST_F(SpeakerTest, PortsDriveToneThatLastsItsTicks) {
  // SPKON, SPKTONE(1500), wait 3 ticks, SPKTONE(2000), wait 2 ticks, SPKOFF.
  auto tone = [](double hz) {
    // The low byte goes out first, then the high one. With the PC timer's usual 1,193,182 Hz, 1500
    // Hz gives 795.45, so high is 3 and low is 27; the dropped fraction is why the frequencies are
    // compared with a tolerance.
    const double divisor = kTimerInputHz / hz;
    const int high = static_cast<int>(divisor / 256);
    speaker().port_out(0x42, static_cast<std::uint8_t>(static_cast<int>(divisor - high * 256)));
    speaker().port_out(0x42, static_cast<std::uint8_t>(high));
  };
  speaker().port_out(0x43, 0xB6);
  speaker().port_out(0x61, static_cast<std::uint8_t>(speaker().port_in(0x61) | 3));
  EXPECT_FALSE(speaker().sounding());  // no divisor yet
  tone(1500);
  EXPECT_TRUE(speaker().sounding());
  clock().advance(3);
  tone(2000);
  clock().advance(2);
  speaker().port_out(0x61, static_cast<std::uint8_t>(speaker().port_in(0x61) & ~3));
  ASSERT_EQ(speaker().tones().size(), 2u);
  EXPECT_NEAR(speaker().tones()[0].frequency, 1500, 1);
  EXPECT_EQ(speaker().tones()[0].ticks, 3);
  EXPECT_NEAR(speaker().tones()[1].frequency, 2000, 3);
  EXPECT_EQ(speaker().tones()[1].ticks, 2);
  EXPECT_FALSE(speaker().sounding());
}

}  // namespace
}  // namespace ts
