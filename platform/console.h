// The console services together: screen, windows, keyboard, clock and speaker.
//
//   reset_console()   puts all five back to their start (blank screen, no windows, an empty key
//                     script, the virtual clock at its default start, a silent speaker); for tests
//   ConsoleState      what the runner keeps between invocations: the screen and the key buffer
//   console_state() / restore_console(state)
#pragma once

#include <vector>

#include "platform/key.h"
#include "platform/screen.h"

namespace ts {

void reset_console();

struct ConsoleState {
  ScreenState screen;
  std::vector<Key> keys;
  friend bool operator==(const ConsoleState&, const ConsoleState&) = default;
};

ConsoleState console_state();
void restore_console(const ConsoleState& state);

}  // namespace ts
