/*
 * Makes the slot current and opens its data before unpacking the record, leaving the typed values
 * alone when the record number lies outside the file.
 */
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/page_values/page_values.h"
#include "platform/dos.h"

namespace ts {

void reread_caller_record(std::int16_t slot) {
  StateBlock& s = state();
  s.FILESLOT = slot;
  LOADLAYOUT();
  OPENTVDATA();
  const FILEREC& row = s.FILETAB(slot);
  // The record length is tested here because the next line divides by it.
  if (row.FTCURREC < 1 || row.FTRECLEN <= 0) return;
  if (row.FTCURREC > dos().lof(row.FTCHAN) / row.FTRECLEN) return;
  dos().get(row.FTCHAN, row.FTCURREC);
  UNPACKTV();
}

}  // namespace ts
