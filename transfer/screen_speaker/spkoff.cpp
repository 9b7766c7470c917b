/*
 * Reads port 61h first so that only bits 0 and 1 change.
 */
#include "platform/speaker.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {

void SPKOFF() {
  speaker().port_out(0x61, static_cast<std::uint8_t>(speaker().port_in(0x61) & ~0x03));
}

}  // namespace ts
