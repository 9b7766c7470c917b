#include "common/reset_all.h"

#include "common/screen_library.h"
#include "common/state_block.h"
#include "platform/platform_reset.h"

namespace ts {

// The common layer's services first: the screen library may hold a file of the platform's.
void reset_all() {
  reset_screen_library();
  reset_state();
  reset_platform();
}

}  // namespace ts
