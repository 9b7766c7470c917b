/*
 * Saves the return by refreshing the header and used counts, building the text from them, then
 * staging and committing the files together; a CALCSTATE of -1 leaves out the amounts and the two
 * companion files.
 */
#include "calc/dispatcher/dispatcher.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "platform/staged_save.h"

namespace ts {

void SAVEDATA() {
  StateBlock& s = state();
  FIXLINE();
  FLASHMSG(" Saving Data ");

  fill_return_header(s);
  for (std::int16_t k = 1; k <= s.TVKINDS; ++k) s.TVLAST(k) = LASTUSED(k);
  const bool calculated = s.CALCSTATE != -1;
  const std::string return_data = return_data_text(s, calculated);
  s.RETHEAD.erase();

  StagedFiles files;
  files.stage(s.CLIENTBASE, return_data);
  if (calculated) {
    files.stage(s.CLIENTBASE + ".SPS", second_amounts_text(s));
    files.stage(clc_file_name(s), clc_stamp_text(s));
  }
  files.commit(calculated ? StagedFiles::Last::after_state : StagedFiles::Last::now);
  // Reached only once the commit has returned, so one that raises an error leaves both marks as
  // they were.
  if (calculated) {
    s.CALCSTATE = 0;
    s.DATACHG = 0;
  }

  FIXLINE();
  KILLDIAGRP();
}

void SAVECLC() {
  const StateBlock& s = state();
  StagedFiles files;
  files.stage(clc_file_name(s), clc_stamp_text(s));
  files.commit(StagedFiles::Last::after_state);
}

}  // namespace ts
