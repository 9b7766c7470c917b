/*
 * Turns a grid of character cells into escape sequences and the bytes of standard input into keys.
 * The constructor saves the terminal's settings, switches to raw mode, hooks signals and exit, and
 * gives the keyboard a source that refers back to the session. That source calls refresh before it
 * looks for a key, so drawing is driven by key reads. The saved settings and the flags are
 * file-wide because a signal handler is handed no session; they serve one session at a time.
 */
#include "platform/terminal_driver.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/speaker.h"
#include "platform/stop_signals.h"
#include "platform/terminal_keys.h"

namespace ts {

namespace {

constexpr std::string_view kEnter = "\x1B[?1049h\x1B[2J";
// Colours and cursor are reset before the main screen returns, since drawing may have left either
// of them changed.
constexpr std::string_view kLeave = "\x1B[0m\x1B[?25h\x1B[?1049l";

// The terminal's settings before the session, kept where the signal handlers can reach them.
struct termios g_saved {};
std::atomic<bool> g_active{false};
std::atomic<bool> g_resized{false};
std::terminate_handler g_previous_terminate = nullptr;

void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    // A short write goes on from the first unsent byte; an error drops the rest.
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Async-signal-safe: only write() and tcsetattr().
void restore_terminal() {
  // The destructor, exit, terminate and a signal can all come here; the exchange lets the first
  // caller through and makes later calls do nothing.
  if (!g_active.exchange(false)) return;
  write_all(kLeave);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
}

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

void on_signal(int sig) {
  restore_terminal();
  // The default action must be back before the raise, or the signal would lead to this handler
  // again instead of ending the process.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void on_winch(int) {
  // Only a flag is set in the handler; the next refresh takes it, asks for the new size and draws.
  g_resized = true;
}

void on_terminate() {
  restore_terminal();
  if (g_previous_terminate) g_previous_terminate();
  // Reached when there was no earlier handler or it returned. The SIGABRT this raises finds the
  // terminal already restored.
  std::abort();
}

int ansi_colour(int cga) {
  // CGA has blue in bit 0 and red in bit 2, ANSI the reverse; green keeps bit 1. CGA 1 (blue)
  // becomes 4, and 6 becomes 3.
  return ((cga & 1) << 2) | (cga & 2) | ((cga & 4) >> 2);
}

// Bits 0-3 are the foreground, 4-6 the background, 7 blinking. For 0x1E the foreground 14 gives 90
// + 3 and the background 1 gives 40 + 4, so "0;93;44" is sent. The leading 0 clears the blinking
// of earlier cells.
void append_sgr(std::string& out, std::uint8_t attr) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  out += "\x1B[0;";
  out += std::to_string((fg < 8 ? 30 : 90) + ansi_colour(fg & 7));
  out += ';';
  out += std::to_string(40 + ansi_colour(bg));
  if ((attr & 0x80) != 0) out += ";5";
  out += 'm';
}

void append_move(std::string& out, int row, int col) {
  out += "\x1B[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

// The key source of a session: bytes from standard input, decoded into keys.
class TerminalSource : public KeySource {
 public:
  explicit TerminalSource(TerminalSession& session) : session_(session) {}

  // While the terminal is too small to show the screen, keys typed blind are dropped (all but
  // Ctrl-C, which ends the run).
  std::optional<Key> poll() override {
    const bool shown = session_.refresh();
    read_bytes(0);
    auto key = next();
    return shown ? key : std::nullopt;
  }

  Key wait() override {
    for (;;) {
      const bool shown = session_.refresh();
      if (auto key = next(); key && shown) return *key;
      // Bytes are left here when a key was dropped because the terminal is too small; they are
      // decoded before the loop sleeps.
      if (!pending_.empty()) continue;
      check_stop();
      // The limit of 200 ms brings the loop back to check_stop and refresh even when nobody types.
      read_bytes(200);
    }
  }

 private:
  void read_bytes(int timeout_ms) {
    struct pollfd fd {
      STDIN_FILENO, POLLIN, 0
    };
    // A timeout of 0 only collects what has already arrived; on a timeout or an error pending_
    // stays as it was.
    if (::poll(&fd, 1, timeout_ms) <= 0) return;
    char buf[256];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) pending_.append(buf, static_cast<std::size_t>(n));
  }

  std::optional<Key> next() {
    while (!pending_.empty()) {
      DecodedKey d = decode_terminal_key(pending_);
      if (d.incomplete) {
        read_bytes(30);  // the rest of a sequence follows at once; a lone ESC does not
        d = decode_terminal_key(pending_);
        if (d.incomplete) d = decode_terminal_key_alone(pending_);
      }
      // Skipped sequences also have a length in used, so the loop moves past them to the next key.
      pending_.erase(0, d.used);
      // Raw mode delivers Ctrl-C as a plain byte. Throwing here, below poll and wait, makes it
      // work even while other keys are dropped.
      if (d.key == Key::ch(keys::kCtrlC)) throw KeyboardInterrupt{};
      if (d.key) return d.key;
    }
    return std::nullopt;
  }

  TerminalSession& session_;
  std::string pending_;
};

}  // namespace

bool terminal_available() {
  return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
}

std::string render_cells(const ScreenImage& old, const ScreenImage& now, const CursorState& cursor,
                         bool full) {
  std::string out = "\x1B[?25l";
  // No attribute byte equals -1, so the first cell written sets its colours.
  int last_attr = -1;
  int next_row = 0, next_col = 0;  // where the terminal's cursor stands after the last write
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const auto i = static_cast<std::size_t>((r - 1) * kScreenCols + c - 1);
      if (!full && old[i] == now[i]) continue;
      // A run of changed neighbours needs one move only, as each glyph carries the cursor on to
      // the next cell.
      if (r != next_row || c != next_col) append_move(out, r, c);
      if (now[i].attr != last_attr) {
        append_sgr(out, now[i].attr);
        last_attr = now[i].attr;
      }
      append_utf8(out, cp437_glyph(now[i].ch));
      next_row = r;
      // After the last column this is kScreenCols + 1, which no cell matches, so a new row gets
      // its own move and never relies on the terminal wrapping.
      next_col = c + 1;
    }
  }
  append_move(out, cursor.row, cursor.col);
  if (cursor.visible) out += "\x1B[?25h";
  return out;
}

TerminalSession::TerminalSession() {
  if (!terminal_available() || ::tcgetattr(STDIN_FILENO, &g_saved) != 0)
    raise_error(68, "no terminal");
  struct termios raw = g_saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  // Without output processing a line feed no longer returns to column 1, which is why size_notice
  // writes "\r\n".
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cflag |= CS8;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  // With both at 0 a read returns at once; the waiting is done by poll() in read_bytes.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) raise_error(68, "terminal mode");
  // Set only after raw mode has taken effect, so a failed start leaves restore_terminal nothing to
  // undo.
  g_active = true;
  static bool hooks_installed = false;
  // Once per process: a second set_terminate would return on_terminate itself, which would then
  // call itself as the previous handler. The signal handlers are set for each session, because the
  // destructor resets them.
  if (!hooks_installed) {
    hooks_installed = true;
    std::atexit(restore_terminal);
    g_previous_terminate = std::set_terminate(on_terminate);
  }
  for (int sig : kSignals) std::signal(sig, on_signal);
  std::signal(SIGWINCH, on_winch);
  write_all(kEnter);
  keyboard().set_source(std::make_unique<TerminalSource>(*this));
  clock().set_real();
  speaker().set_bell([] { write_all("\a"); });
}

TerminalSession::~TerminalSession() {
  // Draws the last changes before the screen is left; an exception must not escape from a
  // destructor.
  try {
    refresh();
  } catch (...) {
  }
  speaker().set_bell(nullptr);
  // The source holds a reference to this session, so it is removed before the session is gone.
  keyboard().set_source(nullptr);
  restore_terminal();
  for (int sig : kSignals) std::signal(sig, SIG_DFL);
  std::signal(SIGWINCH, SIG_DFL);
}

std::string size_notice(int cols, int rows) {
  return "\x1B[0m\x1B[2J\x1B[H\x1B[?25l"
         "The screen needs a terminal of at least " +
         std::to_string(kScreenCols) + " columns and " + std::to_string(kScreenRows) +
         " lines;\r\nthis one has " + std::to_string(cols) + " columns and " +
         std::to_string(rows) +
         " lines.\r\nMake the terminal larger to go on (Ctrl-C ends the run).";
}

bool TerminalSession::refresh() {
  // Taken before the size is read, so a resize that arrives meanwhile stays flagged for the next
  // call.
  const bool resized = g_resized.exchange(false);
  if (resized || !size_known_) {
    struct winsize ws {};
    // A terminal that does not tell its size is taken to be large enough.
    too_small_ = ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 &&
                 (ws.ws_col < kScreenCols || ws.ws_row < kScreenRows);
    size_known_ = true;
    if (too_small_) {
      write_all(size_notice(ws.ws_col, ws.ws_row));
      shown_.reset();  // drawn whole once the terminal is large enough
    }
  }
  if (too_small_) return false;
  const Screen& s = screen();
  // A resize may disturb what the terminal displays, so shown_ can no longer be relied on for a
  // partial update.
  const bool full = !shown_ || resized;
  if (!full && *shown_ == s.cells() && cursor_ == s.cursor()) return true;
  if (!shown_) write_all("\x1B[0m\x1B[2J");
  // With full set the old image is not compared, so the current cells merely fill the argument
  // when nothing was shown yet.
  write_all(render_cells(shown_ ? *shown_ : s.cells(), s.cells(), s.cursor(), full));
  shown_ = s.cells();
  cursor_ = s.cursor();
  return true;
}

}  // namespace ts
