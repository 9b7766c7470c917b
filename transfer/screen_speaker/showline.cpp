/*
 * Replaces the caller's message with its padded form and prints it centred; six characters start
 * at column 37.
 */
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {

void SHOWLINE(std::string& msg) {
  msg = concat({" ", TRIM(msg), " "});
  const int col = 40 - static_cast<int>(msg.size()) / 2;
  screen().print_at(24, col, msg, screen_attr(state().REVATTR));
}

}  // namespace ts
