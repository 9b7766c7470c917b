/*
 * Turns the list table in memory into the text of the index file. The overflow file's record count
 * is taken first, then each table number yields one line checked against that count. The finished
 * text is staged and committed in one go, so the index on disk changes only at the end.
 */
#include "common/box_lines.h"
#include "common/errmsg.h"
#include "common/list_files.h"
#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/staged_save.h"
#include "platform/strings.h"
#include "transfer/list_copy/list_copy.h"

namespace ts {

void WRITEOVF() {
  const StateBlock& s = state();
  const bool state_part = !s.STATECODE.empty();
  const std::string table_name =
      state_part ? concat({s.CLIENTBASE, ".L", s.STATECODE}) : concat({s.CLIENTBASE, ".LST"});
  const std::string overflow_name =
      state_part ? concat({s.CLIENTBASE, ".V", s.STATECODE}) : concat({s.CLIENTBASE, ".OVF"});
  std::int64_t count = 0;
  {
    OverflowFile overflow(overflow_name);
    count = overflow.count();
  }
  // The whole index is staged and renamed into place: a cut-short index reads as empty lists.
  std::string table;
  for (int i = 1; i <= kListTableSize; ++i) {
    // A number outside the table's bounds gets a default entry, so the number of lines stays
    // fixed.
    const bool listed = i >= s.LISTTAB.lbound() && i <= s.LISTTAB.ubound();
    const LISTENTRY entry = listed ? s.LISTTAB(i) : LISTENTRY{};
    // With 40 records, a first record of 40 passes and 41 is rejected; the loop goes on after the
    // box.
    if (entry.LEFIRST > count) {
      std::int16_t key = 0;
      ERRMSG(BoxLines{concat({"INVALID RECORD NUMBER ", STR(entry.LEFIRST), STR(count)}),
                      "Unable to write to file", concat({"List entry number ", STR(i)}),
                      "Press any key to continue"},
             key, s.REVATTR);
      table += kRejectedListLine;
    } else {
      table += list_table_line(entry.LEFIRST, entry.LETOTAL, entry.LETOTAL2);
    }
    table += "\r\n";
  }
  StagedFiles save;
  save.stage(table_name, table);
  save.commit();
}

}  // namespace ts
