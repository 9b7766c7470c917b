#include "calc/shared/slot_reader.h"

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"

namespace ts {

SlotReader::SlotReader(std::int16_t slot) : slot_(slot), kept_slot_(state().FILESLOT) {
  state().FILESLOT = slot;
  LOADLAYOUT();
  OPENTVDATA();
}

SlotReader::~SlotReader() {
  state().FILESLOT = kept_slot_;
}

std::int32_t SlotReader::count() const {
  const FILEREC& row = state().FILETAB(slot_);
  // A file left open by an earlier program keeps its record length: a layout that now gives
  // none has no whole records to read.
  if (row.FTRECLEN < 1) return 0;
  return static_cast<std::int32_t>(dos().lof(row.FTCHAN) / row.FTRECLEN);
}

void SlotReader::read(std::int32_t record) {
  dos().get(state().FILETAB(slot_).FTCHAN, record);
  UNPACKTV();
}

void SlotReader::close() {
  CLOSETVDATA(slot_);
  state().FILESLOT = kept_slot_;
}

bool slot_data_exists(std::int16_t slot) {
  return file_exists(state().FILETAB(slot).FTDATA);
}

}  // namespace ts
