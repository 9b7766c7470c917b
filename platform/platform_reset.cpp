/*
 * Puts the process-wide services back one after another, beginning with the runner and ending with
 * the staged saves.
 */
#include "platform/platform_reset.h"

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/help_library.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/staged_save.h"

namespace ts {

void reset_platform() {
  reset_runner();
  trapping_off();
  reset_help_libraries();
  reset_dos();
  reset_console();
  reset_staged_saves();
}

}  // namespace ts
