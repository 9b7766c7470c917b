/*
 * Builds the names of the selected state's overflow file and list table and passes them to the
 * common loader.
 */
#include "common/popinp3.h"
#include "common/state_block.h"
#include "statements/state_list_table/state_list_table.h"

namespace ts {

void STLISTIDX() {
  const StateBlock& s = state();
  load_list_table(s.CLIENTBASE + ".V" + s.STATECODE, s.CLIENTBASE + ".L" + s.STATECODE);
}

}  // namespace ts
