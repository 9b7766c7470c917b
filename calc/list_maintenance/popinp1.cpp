/*
 * Rebuilds the whole index from LISTTAB in memory, after checking each list's first record against
 * the overflow file's record count, then replaces the file in one commit.
 */
#include "calc/list_maintenance/list_maintenance.h"
#include "common/errmsg.h"
#include "common/list_files.h"
#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/staged_save.h"

namespace ts {

void POPINP1() {
  const std::string& base = state().CLIENTBASE;
  std::int64_t count = 0;
  {
    const OverflowFile overflow(base + ".OVF");
    count = overflow.count();
  }
  // The whole index is staged and renamed into place: a cut-short index reads as empty lists.
  std::string table;
  for (int i = 1; i <= kListTableSize; ++i) {
    const LISTENTRY& entry = state().LISTTAB(i);
    // With 40 records, 40 passes and 41 is rejected; an empty list's 0 passes too.
    if (entry.LEFIRST > count) {
      std::int16_t key = 0;
      ERRMSG({"INVALID RECORD NUMBER", "Unable to write to file", "List entry number " + STR(i),
              "Press any key to continue"},
             key, state().REVATTR);
      // The rejected list still takes a line, keeping later lines at their list's number.
      table += kRejectedListLine;
    } else {
      table += list_table_line(entry.LEFIRST, entry.LETOTAL, entry.LETOTAL2);
    }
    table += "\r\n";
  }
  StagedFiles save;
  save.stage(base + ".LST", table);
  save.commit();
}

}  // namespace ts
