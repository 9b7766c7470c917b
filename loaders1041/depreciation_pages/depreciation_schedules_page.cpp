// "DEPRE": the depreciation schedules of every activity with depreciation for the year.
#include <string>

#include "depreciation/schedule/schedule.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void depreciation_schedules_page() {
  if (!depreciation_file_exists()) return;
  for (const std::string& code : active_activities()) {
    // The definition and the file are read anew for each activity.
    DepreciationInputRecord record(DepreciationInputRecord::Values::erased);
    if (!record.find(code)) continue;
    DEPRSCHED(code, activity_title());
    STMTCLOSE();
  }
}

}  // namespace ts
