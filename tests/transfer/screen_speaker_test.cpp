// The exploding box, the message row, the speaker ports and the tick wait, inside a program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state_block.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "tests/transfer/transfer_run_fixture.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {
namespace {

using testing::TransferRunTest;
namespace fs = std::filesystem;

class ScreenSpeakerTest : public TransferRunTest {};

std::uint8_t ch(int row, int col) {
  return screen().cell(row, col).ch;
}
std::uint8_t at(int row, int col) {
  return screen().cell(row, col).attr;
}
std::string text(int row, int col, std::size_t n) {
  return screen().row_text(row).substr(static_cast<std::size_t>(col - 1), n);
}

TEST_F(ScreenSpeakerTest, ExplodingBoxGrowsInFourStepsWithARisingTone) {
  run_ok([] {
    screen().clear(0x07);
    // No lines and an interior left alone: every step's frame stays visible inside the last.
    EXPLBOX(8, 10, 16, 75, 2, 2, 0x1F, 0, 177, 0x08, "Clients", 0x4E, 1, {}, 0);
    EXPECT_EQ(ch(8, 10), 0xC9);  // the full box
    EXPECT_EQ(ch(16, 75), 0xBC);
    EXPECT_EQ(at(8, 10), 0x1F);
    EXPECT_EQ(ch(11, 42), 0xC9);  // step 1: (11,42)-(12,43)
    EXPECT_EQ(ch(12, 43), 0xBC);
    EXPECT_EQ(ch(10, 32), 0xC9);  // step 2: 10 columns wider on each side, a row higher
    EXPECT_EQ(ch(13, 53), 0xBC);
    EXPECT_EQ(ch(9, 22), 0xC9);  // step 3
    EXPECT_EQ(ch(14, 63), 0xBC);
    EXPECT_EQ(ch(9, 21), ' ');
    EXPECT_EQ(text(8, 12, 11), "[ Clients ]");
    EXPECT_EQ(at(8, 12), 0x4E);
    // The shadow: two columns right of the box from row 9 to 17, and row 17 from column 12.
    EXPECT_EQ(ch(9, 76), 177);
    EXPECT_EQ(ch(17, 77), 177);
    EXPECT_EQ(ch(8, 76), ' ');
    EXPECT_EQ(ch(17, 12), 177);
    EXPECT_EQ(ch(17, 75), 177);
    EXPECT_EQ(ch(17, 11), ' ');
    EXPECT_EQ(at(17, 40), 0x08);
    // One tone per step, from 1500 Hz up by 188 Hz (the divisors round the frequencies), each
    // lasting the step's delay and the tick reads around it; the speaker is off at the end.
    const auto& tones = speaker().tones();
    ASSERT_EQ(tones.size(), 4U);
    const double expected[] = {1500, 1688, 1876, 2064};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(tones[i].frequency, expected[i], 1.5) << i;
    EXPECT_FALSE(speaker().sounding());
    EXPECT_EQ(speaker().port_in(0x61) & 3, 0);
  });
}

TEST_F(ScreenSpeakerTest, ExplodingBoxShowsTheLinesOfItsRowsAndLeavesOutALongTitle) {
  run_ok([] {
    screen().clear(0x07);
    std::vector<std::string> lines(14);
    lines[11] = "Line eleven";
    lines[13] = "Line thirteen";
    EXPLBOX(8, 10, 16, 75, 0, 1, 0x1F, 0x17, 0, 0, std::string(70, 'T'), 0x4E, 0, lines, 13);
    EXPECT_EQ(text(11, 11, 13), "Line eleven  ");
    EXPECT_EQ(text(13, 11, 13), "Line thirteen");
    EXPECT_EQ(at(11, 11), 0x17);
    EXPECT_EQ(text(14, 11, 64), std::string(64, ' '));  // beyond line_count: blanks
    EXPECT_EQ(at(15, 74), 0x17);
    EXPECT_EQ(ch(8, 10), 0xDA);
    EXPECT_EQ(ch(8, 11), 0xC4);  // no title
    EXPECT_EQ(ch(12, 75), 0xB3);
    EXPECT_EQ(ch(17, 40), ' ');  // no shadow
    EXPECT_TRUE(speaker().tones().empty());
  });
}

TEST_F(ScreenSpeakerTest, FlatBoxesAreDrawnWhole) {
  run_ok([] {
    EXPLBOX(5, 5, 6, 30, 1, 2, 0x07, 0x07, 0, 0, "", 0, 1, {}, 0);  // two rows
    EXPECT_EQ(ch(5, 5), 0xC9);
    EXPECT_EQ(ch(6, 30), 0xBC);
    EXPLBOX(10, 5, 10, 8, 1, 42, 0x07, 0x07, 0, 0, "", 0, 0, {}, 0);  // one row, "*" frames
    EXPECT_EQ(ch(10, 5), '*');
    EXPECT_EQ(ch(10, 8), '*');
  });
}

TEST_F(ScreenSpeakerTest, ShowLineCentresTheTrimmedMessageAndChangesTheCallersText) {
  run_ok(
      [] {
        std::string msg = "  Twenty characters.  ";
        SHOWLINE(msg);
        EXPECT_EQ(msg, " Twenty characters. ");
        std::string twenty = std::string(20, 'x');
        SHOWLINE(twenty);
        EXPECT_EQ(text(24, 29, 22), " " + std::string(20, 'x') + " ");
        EXPECT_EQ(ch(24, 28), ' ');
        EXPECT_EQ(at(24, 29), 0x70);
      },
      R"({"REVATTR": 112})");
}

TEST_F(ScreenSpeakerTest, SpeakerPortsAndAToneOfZero) {
  run_ok([] {
    speaker().port_out(0x61, 0xFC);
    SPKON();
    EXPECT_EQ(speaker().port_in(0x61), 0xFF);  // the other bits kept
    SPKTONE(1000);
    EXPECT_TRUE(speaker().sounding());
    SPKTONE(0);  // nothing changes
    clock().advance(3);
    SPKOFF();
    EXPECT_EQ(speaker().port_in(0x61), 0xFC);
    ASSERT_EQ(speaker().tones().size(), 1U);
    EXPECT_NEAR(speaker().tones()[0].frequency, 1000, 0.5);
  });
}

TEST_F(ScreenSpeakerTest, TickDelayEndsAcrossMidnight) {
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  std::uint64_t elapsed = 0;
  run_ok(
      [&] {
        before = clock().ticks();
        const std::uint64_t start = clock().elapsed_ticks();
        TICKDELY(40);
        elapsed = clock().elapsed_ticks() - start;
        after = clock().ticks();
      },
      "{}", {"--time", "23:59:59"});
  EXPECT_GT(before, after);  // the count restarted at midnight
  EXPECT_GE(elapsed, 40U);
  EXPECT_LT(elapsed, 45U);
}

}  // namespace
}  // namespace ts
