#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"

namespace ts {

bool slot_file_exists(std::int16_t slot) {
  return file_exists(state().FILETAB(slot).FTDATA);
}

SlotRecords::SlotRecords(std::int16_t slot) : slot_(slot), kept_slot_(state().FILESLOT) {
  state().FILESLOT = slot;
  LOADLAYOUT();
  OPENTVDATA();
}

SlotRecords::~SlotRecords() noexcept(false) {
  // An error on its way out ends the program: the files stay as the error left them.
  if (open_ && std::uncaught_exceptions() == exceptions_) close();
}

std::int32_t SlotRecords::count() const {
  const FILEREC& row = state().FILETAB(slot_);
  if (row.FTRECLEN <= 0) return 0;
  return static_cast<std::int32_t>(dos().lof(row.FTCHAN) / row.FTRECLEN);
}

void SlotRecords::read(std::int32_t record) {
  dos().get(state().FILETAB(slot_).FTCHAN, record);
  UNPACKTV();
}

void SlotRecords::close() {
  if (!open_) return;
  open_ = false;
  CLOSETVDATA(slot_);
  state().FILESLOT = kept_slot_;
}

}  // namespace ts
