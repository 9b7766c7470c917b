#include <cstdint>

#include "platform/clock.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {

void TICKDELY(double ticks) {
  std::uint32_t last = clock().ticks();
  double passed = 0;
  while (passed < ticks) {
    if (!clock().is_virtual()) clock().idle();  // the virtual clock moves on every read
    const std::uint32_t now = clock().ticks();
    // The count restarts at midnight: a reading below the last one has wrapped.
    passed += now >= last ? now - last : kTicksPerDay - last + now;
    last = now;
  }
}

}  // namespace ts
