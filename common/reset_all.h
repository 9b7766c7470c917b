// Every process-wide service of the system together.
//
//   reset_all()  puts every one back as a new process finds it: the platform's services
//                (`reset_platform`, platform/platform_reset.h), the screen library and the
//                shared state block with the typed-variable store it holds. For tests, so that
//                no test sees what another left behind. The layers above keep no process-wide
//                state of their own; one that comes to keep some resets it after this call.
#pragma once

namespace ts {

void reset_all();

}  // namespace ts
