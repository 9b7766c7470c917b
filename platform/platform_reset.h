// The platform's process-wide services together.
//
//   reset_platform()  puts every one back as a new process finds it: the console (screen,
//                     windows, keyboard, clock, speaker), the open help libraries, DOS (drives,
//                     open files, printers, fault rules), the runner (registry, stand-ins, the
//                     program under way) and error trapping. For tests, so that no test sees what
//                     another left behind; the layers above add theirs in `reset_all`
//                     (common/reset_all.h).
#pragma once

namespace ts {

void reset_platform();

}  // namespace ts
