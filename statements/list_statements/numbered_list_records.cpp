/*
 * Reads a whole list into memory, so that a statement can count its filled records before it
 * writes a line, and supplies the amount column and the line-width setting the statements share.
 */
#include "statements/list_statements/list_statements.h"

#include "common/overflow_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/picture.h"
#include "platform/strings.h"

namespace ts {

std::vector<OVFREC> list_records(std::int16_t n, std::string_view file) {
  std::vector<OVFREC> records;
  const std::int32_t first = state().LISTTAB(n).LEFIRST;
  if (first == 0 || !file_exists(file)) return records;
  OverflowFile list(file);
  list.walk(n, first, [&](std::int32_t, OVFREC& r) {
    records.push_back(r);
    return true;
  });
  return records;
}

bool has_list_values(const OVFREC& record) {
  return !BLANKTEST(record.description()) || !BLANKTEST(record.first_amount_text()) ||
         !BLANKTEST(record.second_amount_text());
}

std::string list_amount_column(Amount a) {
  // The picture is 13 characters wide, so the 13 blanks for 0 keep whatever follows in its column.
  return a.is_zero() ? std::string(13, ' ') : format_using("###########,.", a);
}

void unlimited_statement_lines() {
  const StateBlock& s = state();
  dos().set_unlimited_width(s.CHANNELS(s.CHANNEL).CHNUM);
}

}  // namespace ts
