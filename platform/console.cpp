/*
 * Resets the console services through their own functions and saves or restores two of them;
 * restoring leaves windows, clock and speaker as they are.
 */
#include "platform/console.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/windows.h"

namespace ts {

void reset_console() {
  reset_screen();
  reset_windows();
  reset_keyboard();
  reset_clock();
  reset_speaker();
}

ConsoleState console_state() {
  return ConsoleState{screen().snapshot(), keyboard().buffer()};
}

void restore_console(const ConsoleState& state) {
  screen().restore_state(state.screen);
  keyboard().set_buffer(state.keys);
}

}  // namespace ts
