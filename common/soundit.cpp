/*
 * Turns a kind number into one tone on the speaker.
 */
#include "common/message_line.h"

#include "platform/speaker.h"

namespace ts {

void SOUNDIT(int kind) {
  if (kind == 1) {
    speaker().SOUND(1000, 1);
  } else {
    speaker().SOUND(500, 2);
  }
}

}  // namespace ts
