/*
 * Collects tones from two sources in one log: a direct call adds its tone at once, while port
 * writes update a state that adds a tone only when it ends or changes.
 */
#include "platform/speaker.h"

#include "platform/clock.h"

namespace ts {

void Speaker::SOUND(double frequency, double ticks) {
  tones_.push_back(Tone{frequency, ticks});
  if (bell_) bell_();
}

void Speaker::port_out(int port, std::uint8_t value) {
  switch (port) {
    case 0x43:
      low_next_ = true;
      break;
    case 0x42:
      if (low_next_) {
        latch_ = value;
      } else {
        // Bytes A9h, then 04h, give 04A9h = 1193, about 1000 Hz.
        divisor_ = static_cast<std::uint16_t>(latch_ | (value << 8));
      }
      low_next_ = !low_next_;
      break;
    case 0x61:
      port61_ = value;
      break;
    default:
      return;
  }
  update();
}

std::uint8_t Speaker::port_in(int port) const {
  return port == 0x61 ? port61_ : 0;
}

void Speaker::update() {
  const bool on = (port61_ & 3) == 3 && divisor_ != 0;
  const double frequency = on ? kTimerInputHz / divisor_ : 0;
  if (started_ && (!on || frequency != frequency_)) {
    const std::uint64_t now = clock().elapsed_ticks();
    tones_.push_back(Tone{frequency_, static_cast<double>(now - *started_)});
    // Lets a changed pitch start its own tone just below.
    started_.reset();
  }
  if (on && !started_) {
    started_ = clock().elapsed_ticks();
    frequency_ = frequency;
  }
}

Speaker& speaker() {
  static Speaker instance;
  return instance;
}

void reset_speaker() {
  // Also removes the bell callback.
  speaker() = Speaker();
}

}  // namespace ts
