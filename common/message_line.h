// The message line and its companions (FIXLINE, FLASHMSG, ERRWAIT, WAIT4KEY, SOUNDIT, SWAPCLRS):
// short messages on row 24 over the double rule, the beep, the timed wait for a key, and the
// exchange of the frame and reverse colours. They draw on the text screen in the colours of the
// shared state block.
#pragma once

#include <string>
#include <string_view>

namespace ts {

inline constexpr int kMessageRow = 24;
inline constexpr unsigned char kRuleChar = 205;

// FIXLINE: draws the message line, the double rule on row 24 (78 characters of code 205 from
// column 2) in FRAMEATTR.
void FIXLINE();

// FLASHMSG: shows a message on the message line (row 24) between a left- and a right-pointing
// triangle, the message blinking in the highlight colours, the triangles in the normal colours.
// The three texts start at column 39 - LEN / 2 (halves to even); nothing is cleared or restored,
// and the cursor is left hidden where the last print ended. The caller calls FIXLINE when the
// message is to go.
void FLASHMSG(std::string_view message);

// ERRWAIT: beeps, shows a message centred on `row` (column 40 - LEN / 2, halves to even) in
// REVATTR, waits up to `seconds` for a key and returns it in `key` (the run time's key text; empty
// when none came), then draws the double rule over the message in FRAMEATTR.
void ERRWAIT(std::string_view message, int row, std::string& key, int seconds);

// WAIT4KEY: waits up to `seconds` or until a key is waiting, then empties the keyboard buffer,
// so the key that ended the wait is discarded.
//
// wait_for_key(seconds) is the wait itself, shared with ERRWAIT: it polls the time of day and
// the keyboard buffer and returns whether a key is waiting. Time is measured in seconds since
// midnight, from a start rounded to the nearest whole second; a wait that spans midnight counts
// on into the next day.
bool wait_for_key(int seconds);
void WAIT4KEY(int seconds);

// SOUNDIT: the beep. Kind 1 is a 1000 Hz tone for one clock tick; any other kind a 500 Hz tone
// for two ticks (18.2 ticks a second).
void SOUNDIT(int kind);

// SWAPCLRS: exchanges FRAMEATTR and REVATTR of the shared state block.
void SWAPCLRS();

}  // namespace ts
