/*
 * Converts a frequency to a timer divisor and sends it as two bytes.
 */
#include <cmath>

#include "platform/integers.h"
#include "platform/rt_error.h"
#include "platform/speaker.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {

void SPKTONE(float frequency) {
  if (frequency == 0) return;
  const float divisor = static_cast<float>(kTimerInputHz) / frequency;
  long high = static_cast<long>(std::floor(divisor / 256));
  long low = CINT(static_cast<double>(divisor) - static_cast<double>(high) * 256);
  // A divisor of 511.7 gives high 1 and low 255.7, which rounds to 256; the carry makes it 2 and
  // 0.
  if (low == 256) {  // the low byte rounded up into the next high byte
    low = 0;
    ++high;
  }
  // Checked before the first write, so a rejected frequency sends no half divisor.
  if (high < 0 || high > 255 || low < 0) raise_error(5, "speaker divisor out of range");
  speaker().port_out(0x42, static_cast<std::uint8_t>(low));
  speaker().port_out(0x42, static_cast<std::uint8_t>(high));
}

}  // namespace ts
