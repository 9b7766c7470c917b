#include "statements/statement_channels.h"

#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"

namespace ts {

void STMTOPEN() {
  StateBlock& s = state();
  // The statements of a state form (a negative page-loader number) go to channel 9.
  if (s.FORMTAB(s.FORMIDX).FMLOADER < 0) s.CHANNEL = 9;
  CHANREC& channel = s.CHANNELS(s.CHANNEL);
  if (channel.CHOPEN == -1) return;
  const int number = dos().free_file();
  channel.CHNUM = to_int16(number);
  const std::string_view name = channel.CHFILE;
  dos().open(name, file_exists(name) ? FileMode::append : FileMode::output, number);
  channel.CHOPEN = -1;
}

}  // namespace ts
