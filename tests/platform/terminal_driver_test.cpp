/*
 * Tests the terminal layer from the inside out: bytes to keys, screen cells to escape sequences,
 * and then both together in a real terminal. The last part needs two processes. The outer test
 * starts this same binary inside a private tmux server, where Demo draws a box and echoes key
 * codes until Esc. The outer test sends keys, reads the pane back as text, and finally checks the
 * terminal mode that the inner program left behind.
 */
#include "platform/terminal_driver.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "console_fixture.h"
#include "platform/boxes.h"
#include "platform/keyboard.h"
#include "platform/terminal_keys.h"
#include "tests/support/binary_run.h"

namespace ts {
namespace {

TEST(TerminalKeysTest, SequencesDecodeToKeys) {
  struct Case {
    std::string_view bytes;
    Key key;
    std::size_t used;
  };
  // The used count tells the caller how many bytes to drop, so input holding several keys is taken
  // one key at a time: "a" followed by an arrow sequence uses 1 byte. Alt+D and Alt+C are written
  // as two literals because a hex escape swallows the hex digits after it, and \x1Bd would be a
  // single character.
  const Case cases[] = {
      {"\x1B[A", Key::ext(scan::kUp), 3},
      {"\x1B[B", Key::ext(scan::kDown), 3},
      {"\x1B[C", Key::ext(scan::kRight), 3},
      {"\x1B[D", Key::ext(scan::kLeft), 3},
      {"\x1BOA", Key::ext(scan::kUp), 3},
      {"\x1B[H", Key::ext(scan::kHome), 3},
      {"\x1B[F", Key::ext(scan::kEnd), 3},
      {"\x1B[1~", Key::ext(scan::kHome), 4},
      {"\x1B[4~", Key::ext(scan::kEnd), 4},
      {"\x1B[2~", Key::ext(scan::kIns), 4},
      {"\x1B[3~", Key::ext(scan::kDel), 4},
      {"\x1B[5~", Key::ext(scan::kPgUp), 4},
      {"\x1B[6~", Key::ext(scan::kPgDn), 4},
      {"\x1BOP", Key::ext(scan::kF1), 3},
      {"\x1BOS", Key::ext(scan::kF4), 3},
      {"\x1B[15~", Key::ext(scan::kF5), 5},
      {"\x1B[17~", Key::ext(scan::kF6), 5},
      {"\x1B[21~", Key::ext(scan::kF10), 5},
      {"\x1B[21;3~", Key::ext(scan::kAltF10), 7},
      {"\x1B[1;2P", Key::ext(84), 6},
      {"\x1B[Z", Key::ext(scan::kShiftTab), 3},
      {"\x1B"
       "d",
       Key::ext(scan::kAltD), 2},
      {"\x1B"
       "C",
       Key::ext(scan::kAltC), 2},
      {"\x7F", Key::ch(8), 1},
      {"\r", Key::ch(13), 1},
      {"\n", Key::ch(13), 1},
      {"\t", Key::ch(9), 1},
      {"a\x1B[A", Key::ch('a'), 1},
      {"\u221A", Key::ch(251), 3},
      {"\x1B\x1B", Key::ch(27), 1},
  };
  for (const Case& c : cases) {
    const DecodedKey d = decode_terminal_key(c.bytes);
    ASSERT_TRUE(d.key.has_value()) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(*d.key, c.key) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(d.used, c.used) << ::testing::PrintToString(c.bytes);
  }
  // The start of a longer sequence, or of a UTF-8 character, must be reported as incomplete and
  // not as a key, because the rest may still arrive.
  for (std::string_view part : {"\x1B", "\x1B[", "\x1B[21", "\x1BO", "\xE2\x88"})
    EXPECT_TRUE(decode_terminal_key(part).incomplete) << ::testing::PrintToString(part);
  // The same lone byte is the Esc key once it is decoded as standing alone.
  EXPECT_EQ(decode_terminal_key_alone("\x1B").key, Key::ch(27));
  // An unknown but complete sequence is used up whole, 5 bytes here, so its tail is not taken for
  // typed characters and the "x" is left for the next call.
  const DecodedKey unknown = decode_terminal_key("\x1B[99~x");
  EXPECT_FALSE(unknown.key.has_value());
  EXPECT_EQ(unknown.used, 5u);
  EXPECT_FALSE(decode_terminal_key("\xFF").key.has_value());
}

TEST(TerminalRenderTest, DrawsOnlyChangesInAnsiColours) {
  ScreenImage old{};
  ScreenImage now = old;
  now[0] = Cell{'A', 0x1E};   // yellow on blue: CGA 14 / 1 are ANSI bright 3 / 4
  now[1] = Cell{201, 0x1E};   // same attribute: no second colour change
  // Index 80 is the first cell of row 2, hence the cursor move to 2;1 expected below. In 0xC4 the
  // top bit is the blink, the next three bits are background 4 and the low four are foreground 4.
  now[80] = Cell{' ', 0xC4};  // red on red, blinking
  CursorState cursor;
  cursor.visible = false;
  const std::string out = render_cells(old, now, cursor, false);
  EXPECT_NE(out.find("\x1B[1;1H\x1B[0;93;44mA\u2554"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1B[2;1H\x1B[0;31;41;5m "), std::string::npos) << out;
  // Searches again from just behind the first match: the colour sequence may appear once, as the
  // second cell shares the attribute.
  EXPECT_EQ(out.find("[0;93;44m", out.find("[0;93;44m") + 1), std::string::npos);
  EXPECT_EQ(out.find("\x1B[?25h"), std::string::npos);
  EXPECT_EQ(render_cells(now, now, cursor, false), "\x1B[?25l\x1B[1;1H");
  // A full repaint sends the unchanged cells too, and 80 x 25 cells take at least 2000 bytes.
  EXPECT_GT(render_cells(now, now, cursor, true).size(), 2000u);
}

// The program that the tmux smoke test runs in a real terminal: a box, and the code of each key.
TEST(TerminalSmoke, Demo) {
  // The variable is set only in the command line that the tmux test builds, so an ordinary run
  // does not wait here for keys.
  if (std::getenv("TS_TERMINAL_DEMO") == nullptr) GTEST_SKIP() << "run by the tmux smoke test";
  reset_platform();
  TerminalSession session;
  BOXDRAW(5, 10, 15, 70, 2, 0x1F, 0x1F);
  screen().print_at(7, 12, "Terminal smoke test", 0x1E);
  screen().print_at(9, 12, "ready", 0x1F);
  screen().show_cursor(false);
  for (;;) {
    const Key k = keyboard().read_key();
    if (k == Key::ch(keys::kEsc)) break;
    // The trailing blanks wipe what a longer code left on the line.
    screen().print_at(9, 12, "key " + std::to_string(key_code(k)) + "        ", 0x1F);
  }
}

using testing::command_output;

TEST(TerminalSmoke, BoxAndKeysInTmux) {
  // The opposite guard to Demo's: the inner process must not start a tmux of its own.
  if (std::getenv("TS_TERMINAL_DEMO") != nullptr) GTEST_SKIP();
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is missing";
  const std::string exe = testing::test_binary().string();
  ASSERT_FALSE(exe.empty());
  // The process id gives each run its own server socket and result file, so parallel runs do not
  // meet. The empty configuration file keeps a user's own tmux settings out.
  const std::string sock = "ts-smoke-" + std::to_string(::getpid());
  const std::string stty_file = "/tmp/" + sock + ".stty";
  const std::string tmux = "LC_ALL=C.UTF-8 tmux -u -L " + sock + " -f /dev/null ";
  // stty runs in the same pane after Demo has ended, so it records the mode the program left. The
  // sleep keeps the pane open a little longer.
  const std::string inner = "TS_TERMINAL_DEMO=1 " + exe +
                            " --gtest_filter=TerminalSmoke.Demo; stty -a > " + stty_file +
                            "; sleep 5";
  ASSERT_EQ(std::system((tmux + "new-session -d -s smoke -x 80 -y 25 \"" + inner + "\"").c_str()),
            0);
  auto capture = [&] { return command_output(tmux + "capture-pane -p -t smoke"); };
  // Polls for up to about 5 seconds (100 x 50 ms). On a timeout it returns the last capture, so
  // the expectation fails on real pane text.
  auto wait_for = [&](std::string_view text) {
    for (int i = 0; i < 100; ++i) {
      const std::string pane = capture();
      if (pane.find(text) != std::string::npos) return pane;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return capture();
  };
  const std::string pane = wait_for("ready");
  EXPECT_NE(pane.find("\u2554\u2550\u2550"), std::string::npos) << pane;  // the box's frame
  EXPECT_NE(pane.find("Terminal smoke test"), std::string::npos) << pane;
  std::system((tmux + "send-keys -t smoke F10").c_str());
  // Extended keys print as the negated scan code: F10 is 68, and Alt+D below is 32.
  EXPECT_NE(wait_for("key -68").find("key -68"), std::string::npos);
  std::system((tmux + "send-keys -t smoke M-d").c_str());
  EXPECT_NE(wait_for("key -32").find("key -32"), std::string::npos);
  std::system((tmux + "send-keys -t smoke Escape").c_str());
  std::string stty;
  // Plain "icanon" also matches "-icanon", so the wait ends as soon as stty has reported either
  // mode. The check after the loop looks for a leading blank, which tells the two apart.
  for (int i = 0; i < 100 && stty.find("icanon") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(stty_file);
    std::stringstream ss;
    ss << in.rdbuf();
    stty = ss.str();
  }
  std::system((tmux + "kill-server >/dev/null 2>&1").c_str());
  std::remove(stty_file.c_str());
  // The terminal is back in its cooked mode after the program ended.
  EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
  EXPECT_NE(stty.find(" echo"), std::string::npos) << stty;
}

}  // namespace
}  // namespace ts
