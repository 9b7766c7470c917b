/*
 * Points the common list loader at the files of the state in STATECODE.
 */
#include "common/popinp3.h"
#include "common/state_block.h"
#include "statements/popst3.h"

namespace ts {

void STLISTIDX() {
  const StateBlock& s = state();
  load_list_table(s.CLIENTBASE + ".V" + s.STATECODE, s.CLIENTBASE + ".L" + s.STATECODE);
}

}  // namespace ts
