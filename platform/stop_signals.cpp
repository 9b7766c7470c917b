/*
 * Turns stop signals into an exception thrown at points the program chooses. The handler only
 * stores the signal's number; check_stop reads it in ordinary code and throws while catching is
 * on. Deferred turns catching off for good, whereas Held puts back both the earlier flag and the
 * earlier signal mask, so Held objects can nest.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <atomic>

namespace ts {

namespace {
constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

std::atomic<int> g_received{0};
std::atomic<bool> g_catching{false};

void on_stop_signal(int number) {
  g_received.store(number);
}

sigset_t stop_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kStopSignals) sigaddset(&set, sig);
  return set;
}

void set_action(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int sig : kStopSignals) ::sigaction(sig, &action, nullptr);
}
}  // namespace

void check_stop() {
  if (!g_catching.load()) return;
  if (const int number = g_received.load(); number != 0) throw StopSignal{number};
}

StopSignals::StopSignals() {
  // Reset before the handlers go in, so that a signal arriving just after is not wiped.
  g_received = 0;
  g_catching = true;
  set_action(on_stop_signal);
}

StopSignals::~StopSignals() {
  set_action(SIG_DFL);
  g_catching = false;
  g_received = 0;
}

StopSignals::Deferred::Deferred() {
  const sigset_t set = stop_set();
  ::sigprocmask(SIG_BLOCK, &set, nullptr);
  g_catching = false;  // the programs are over: nothing stops any more
}

StopSignals::Deferred::~Deferred() {
  const sigset_t set = stop_set();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

StopSignals::Held::Held() : catching_(g_catching.exchange(false)) {
  const sigset_t set = stop_set();
  ::sigprocmask(SIG_BLOCK, &set, &mask_);
}

StopSignals::Held::~Held() {
  ::sigprocmask(SIG_SETMASK, &mask_, nullptr);
  // A signal that waited has reached the handler by now, so the next check_stop can throw for it.
  g_catching = catching_;
}

const char* stop_signal_name(int number) {
  switch (number) {
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGINT:
      return "Ctrl-C";
    default:
      return "a signal";
  }
}

}  // namespace ts
