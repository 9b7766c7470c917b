/*
 * Checks that reset_all returns the process-wide services and the state block to their starting
 * values. The test records the start, disturbs one service after another, resets again and
 * compares. The snapshots are taken after a first reset, since they would otherwise record
 * whatever an earlier test left.
 */
#include "common/reset_all.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/state_block.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/windows.h"

namespace ts {
namespace {

// Whatever a test leaves in the process-wide services, the next one finds them as a new process
// does.
TEST(ResetAllTest, EveryServiceComesBackToItsStart) {
  reset_all();
  const ConsoleState console = console_state();
  const ClockState time = clock().state();
  const DosState files = dos().snapshot();
  const std::filesystem::path lpt1 = dos().printers().sink(1);

  // The process number keeps test processes running side by side out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("ts-reset-all-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  screen().print_at(3, 5, "left behind", 0x1F);
  windows().open(1, 5, 20, 1, 0x70, 0);
  keyboard().set_buffer(std::vector<Key>{Key::ch('x')});
  clock().advance(1000);
  speaker().SOUND(440, 2);
  ASSERT_TRUE(dos().set_drive_option("D=" + dir.string()));
  ASSERT_TRUE(dos().set_lpt_option("1=" + (dir / "lpt1.out").string()));
  // Left open on purpose, so the comparison of snapshots also covers open files. Drive D must be
  // mapped first.
  dos().open("D:OPEN.TXT", FileMode::output, 1);
  dos().faults().add("*", 5, 61);
  // Static, because the runner is given its address and the object must outlive any use of it.
  static const ProgramRegistry registry;
  runner().set_registry(&registry);
  runner().add_present("OUTSIDE");
  install_error_handler([](const RuntimeError&) { return ErrorAnswer::retry; });
  state().NEXTACT = 150;
  // Shrunk so that the check for 4400 proves that bounds are restored as well as values.
  state().AMOUNTS.redim(3);

  reset_all();
  EXPECT_EQ(console_state(), console);
  EXPECT_EQ(windows().current(), 0);
  EXPECT_EQ(clock().state(), time);
  EXPECT_TRUE(speaker().tones().empty());
  EXPECT_EQ(dos().snapshot(), files);
  EXPECT_FALSE(dos().drives().known('D'));
  EXPECT_EQ(dos().printers().sink(1), lpt1);
  EXPECT_TRUE(dos().faults().rules().empty());
  EXPECT_EQ(runner().registry(), nullptr);
  EXPECT_FALSE(program_exists("OUTSIDE"));
  EXPECT_FALSE(trapping_on());
  EXPECT_EQ(state().NEXTACT, 0);
  EXPECT_EQ(state().AMOUNTS.ubound(), 4400);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ts
