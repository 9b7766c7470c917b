#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTFLUSH() {
  STMTOPEN();  // on a state form this moves CHANNEL to 9 first
  StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) > 0) STMTNEWPG();
  s.LINECOUNT(s.CHANNEL) = 0;
  STMTCLOSE();
}

}  // namespace ts
