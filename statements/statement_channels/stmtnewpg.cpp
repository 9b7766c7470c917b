/*
 * Starts a page on the current channel; the form-feed line is written directly and so stays
 * uncounted.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTNEWPG() {
  apply_state_form_rule();
  STMTOPEN();
  StateBlock& s = state();
  s.LINECOUNT(s.CHANNEL) = 0;
  dos().print_line(s.CHANNELS(s.CHANNEL).CHNUM, "\f");
}

}  // namespace ts
