#include "calc/depreciation_input/depreciation_input.h"
#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "loaders990/second_loader/second_loader.h"
#include "platform/strings.h"
#include "statements/statement_channels.h"

namespace ts {

void depreciation_schedules() {
  // Opening a missing file for random access would leave an empty file in the client's folder.
  if (!depreciation_file_exists()) return;
  DepreciationCopyRecord record(DepreciationCopyRecord::Record::last);
  DEPRSCHED(record.activity(), TRIM(state().TVH(90)));
  STMTCLOSE();
  record.close();
}

}  // namespace ts
