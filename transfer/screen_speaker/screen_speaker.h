// The transfer program's screen and speaker routines: a message on the message row, the
// exploding box, the speaker ports of the timer and a wait of clock ticks. They write straight
// onto the text screen (FPRINT, platform/video.h, prints at the cursor) in the attributes of the
// shared state block, and program the virtual speaker through its ports (platform/speaker.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ts {

// SHOWLINE: msg becomes " " + msg trimmed + " " (in the caller's variable) and is written on
// row 24 at column 40 - LEN(msg) \ 2 in REVATTR. The row is not restored (FIXLINE does that).
void SHOWLINE(std::string& msg);

// SPKTONE: latches the timer divisor of a frequency into channel 2 (port 42h, low byte, then
// high byte); 0 does nothing. A frequency whose divisor does not fit 16 bits is error 5, as the
// port write of such a byte would be.
void SPKTONE(float frequency);
// SPKON: channel 2 to mode 3 (B6h to port 43h), then the speaker gate and data bits of port 61h
// set, its other bits kept. SPKOFF: those two bits cleared, the others kept.
void SPKON();
void SPKOFF();

// TICKDELY: waits until the BIOS tick count has advanced by at least `ticks` since the call.
// The count restarts at midnight; its wrap is counted, so a wait across midnight ends too.
void TICKDELY(double ticks);

// EXPLBOX: a framed box from (top, left) to (bottom, right) that grows from its centre, one
// frame per row from the centre row up to `top`, waiting `delay` ticks after each. style: 1
// single, 2 double, 3 double horizontal and single vertical, 4 single horizontal and double
// vertical, any other value that character for all six. fill_attr 0 leaves the interior as it
// is, unless lines are given: then each frame shows lines(row) (indexed by screen row, from 1 to
// line_count) from the box's left column on, in fill_attr. With `sound`, a tone rising from
// 1500 Hz sounds while the box grows. Then the title "[ title ]" at (top, left + 2) when it fits
// and title_attr > 0, and a shadow of shadow_char right and below when shadow_attr *
// shadow_char > 0. The screen is not saved. A box less than three rows high is drawn whole in
// one step.
void EXPLBOX(int top, int left, int bottom, int right, double delay, int style, int frame_attr,
             int fill_attr, int shadow_char, int shadow_attr, std::string_view title,
             int title_attr, int sound, std::span<const std::string> lines, int line_count);

}  // namespace ts
