// WAIT4KEY: waits up to `seconds` or until a key is waiting, then empties the keyboard buffer,
// so the key that ended the wait is discarded.
//
// wait_for_key(seconds) is the wait itself, shared with ERRWAIT: it polls the time of day and
// the keyboard buffer and returns whether a key is waiting. Time is measured in seconds since
// midnight, from a start rounded to the nearest whole second; a wait that spans midnight counts
// on into the next day.
#pragma once

namespace ts {

bool wait_for_key(int seconds);
void WAIT4KEY(int seconds);

}  // namespace ts
