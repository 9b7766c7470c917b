// Every process-wide service of the system together.
//
//   reset_all()  puts every one back as a new process finds it: the platform's services
//                (`reset_platform`, platform/platform_reset.h), the screen library and the
//                shared state block with the typed-variable store it holds. For tests, so that
//                no test sees what another left behind. A layer above that keeps process-wide
//                state of its own resets it first, then calls this one (the diagnostics' report
//                viewer: `reset_viewer(); reset_all();`), since a lower layer cannot call it.
#pragma once

namespace ts {

void reset_all();

}  // namespace ts
