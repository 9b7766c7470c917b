/*
 * Repaints the rule across columns 2 to 79, so it also wipes a message left on that row.
 */
#include "common/message_line.h"

#include <string>

#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/screen.h"

namespace ts {

void FIXLINE() {
  static const std::string rule(78, static_cast<char>(kRuleChar));
  screen().print_at(kMessageRow, 2, rule, screen_attr(state().FRAMEATTR));
}

}  // namespace ts
