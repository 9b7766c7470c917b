/*
 * Decides from the stamp file how much must be recalculated, and keeps the typed file slot for a
 * later return to it. FORMSTAT(8, 1, 1) set to -1 makes propagate_form_flags flag every form,
 * while a stamp that differs from SETUP(80) flags a single form here. SVORNWORD2 holds the
 * remembered slot, and 0 means none.
 */
#include "calc/dispatcher/dispatcher.h"

#include <optional>

#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"

namespace ts {

void remember_typed_slot(StateBlock& s) {
  if (s.FILESLOT > 0 && s.OPTTAB1(10) != 0 && file_exists(s.FILETAB(s.FILESLOT).FTDATA))
    s.SVORNWORD2 = s.FILESLOT;
}

void stamp_test(StateBlock& s) {
  const std::string name = clc_file_name(s);
  if (s.RETFLAGS(1) != 0) {
    if (file_exists(name)) FILEDELETE(name);
    return;
  }
  const std::optional<ClcStamp> stamp = read_clc_stamp(name);
  if (!stamp) {
    s.FORMSTAT(8, 1, 1) = -1;
    return;
  }
  s.CLCFLAG = stamp->flag;
  if (s.CLCFLAG == 0) {
    s.FORMSTAT(8, 1, 1) = -1;
  } else if (s.SETUP(80).str() != stamp->stamp) {
    s.FORMSTAT(1, 19, 1) = -1;
    s.CLCFLAG = 0;
  }
}

void restore_typed_slot(StateBlock& s) {
  if (s.SVORNWORD2 == 0) return;
  s.FILESLOT = s.SVORNWORD2;
  // Clearing the word makes a second call do nothing.
  s.SVORNWORD2 = 0;
  LOADLAYOUT();
  OPENTVDATA();
  const FILEREC& slot = s.FILETAB(s.FILESLOT);
  dos().get(slot.FTCHAN, slot.FTCURREC);
  UNPACKTV();
}

}  // namespace ts
