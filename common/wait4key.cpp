#include "common/message_line.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace ts {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

bool wait_for_key(int seconds) {
  const double start = std::nearbyint(clock().TIMER());
  const double limit = start + seconds;
  bool waiting = false;
  for (;;) {
    double now = clock().TIMER();
    // Past midnight the time of day starts again from 0: count on from the day before.
    if (now < start - kSecondsPerDay / 2) now += kSecondsPerDay;
    if (now > limit || waiting) break;
    waiting = keyboard().KEYSWAITING() > 0;
  }
  return waiting;
}

void WAIT4KEY(int seconds) {
  wait_for_key(seconds);
  keyboard().FLUSHKEYS();
}

}  // namespace ts
