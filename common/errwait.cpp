/*
 * Shows a message for a limited time and then covers it with rule characters, clearing key first
 * so that a wait without a key returns it empty.
 */
#include "common/message_line.h"

#include "common/centre.h"
#include "common/screen_attr.h"
#include "common/state_block.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace ts {

void ERRWAIT(std::string_view message, int row, std::string& key, int seconds) {
  key.clear();
  const int column = centred_column(40, message.size());
  SOUNDIT(1);
  screen().print_at(row, column, message, screen_attr(state().REVATTR));
  if (wait_for_key(seconds)) key = keyboard().INKEY();
  // Same column and length as the message, so the rule covers exactly its characters.
  screen().print_at(row, column, std::string(message.size(), static_cast<char>(kRuleChar)),
                    screen_attr(state().FRAMEATTR));
  // The cursor stays where the last print ended.
  screen().set_cursor(row, column + static_cast<int>(message.size()));
}

}  // namespace ts
