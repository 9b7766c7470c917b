/*
 * Chooses the channel and opens its print file on first use. The state-form rule has to run before
 * the channel is looked up, because it may change CHANNEL.
 */
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void apply_state_form_rule() {
  StateBlock& s = state();
  if (s.FORMTAB(s.FORMIDX).FMLOADER < 0) s.CHANNEL = 9;
}

void STMTOPEN() {
  apply_state_form_rule();
  CHANREC& channel = state().CHANNELS(state().CHANNEL);
  if (channel.CHOPEN == -1) return;
  const int number = dos().free_file();
  channel.CHNUM = to_int16(number);
  const std::string_view name = channel.CHFILE;
  dos().open(name, file_exists(name) ? FileMode::append : FileMode::output, number);
  // Set after the open, so that an open that throws does not leave the channel marked as open.
  channel.CHOPEN = -1;
}

}  // namespace ts
