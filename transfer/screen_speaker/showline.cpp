#include "common/state_block.h"
#include "platform/screen.h"
#include "platform/strings.h"
#include "transfer/screen_speaker/screen_speaker.h"

namespace ts {

void SHOWLINE(std::string& msg) {
  msg = " " + TRIM(msg) + " ";
  const int col = 40 - static_cast<int>(msg.size()) / 2;
  screen().print_at(24, col, msg, static_cast<std::uint8_t>(state().REVATTR));
}

}  // namespace ts
