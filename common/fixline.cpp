#include "common/message_line.h"

#include <string>

#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/screen.h"

namespace ts {

void FIXLINE() {
  screen().print_at(kMessageRow, 2, std::string(78, static_cast<char>(kRuleChar)),
                    screen_attr(state().FRAMEATTR));
}

}  // namespace ts
