#include "calc/depreciation_input/depreciation_input.h"
#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void depreciation_schedules() {
  // No existence test: a missing input file is made empty by the open and read as no record, so
  // the schedules are those of the empty activity code.
  DepreciationInputRecord record(DepreciationInputRecord::Values::kept);
  record.load(record.count());
  DEPRSCHED(record.activity(), TRIM(state().TVH(90)));
  STMTCLOSE();
  record.close();
}

}  // namespace ts
