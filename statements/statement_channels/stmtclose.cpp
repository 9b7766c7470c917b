/*
 * Closes the current channel's print file; clearing the flag makes the next STMTOPEN open the file
 * again.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTCLOSE() {
  apply_state_form_rule();
  CHANREC& channel = state().CHANNELS(state().CHANNEL);
  if (channel.CHOPEN == -1) dos().close(channel.CHNUM);
  channel.CHOPEN = 0;
}

}  // namespace ts
