/*
 * Rebuilds LISTTAB from the list table file, using the overflow file only for its record count,
 * the upper limit for first-record numbers. The table is emptied before either file is looked at,
 * so a missing file leaves it empty.
 */
#include "common/popinp3.h"

#include <string>

#include "common/list_files.h"
#include "common/overflow_file.h"
#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// Item k (from 0) of a comma-separated line; "" when the line has fewer items.
std::string_view item(std::string_view line, int k) {
  // Each pass drops one item and its comma: for " 12,  1500.5,  0" and k = 1 the result is "
  // 1500.5".
  for (; k > 0; --k) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return {};
    line.remove_prefix(comma + 1);
  }
  return line.substr(0, line.find(','));
}

}  // namespace

void load_list_table(std::string_view overflow_name, std::string_view table_name) {
  auto& table = state().LISTTAB;
  table.redim(kListTableSize);
  // Needed before the open below, which would create a missing file.
  if (!file_exists(overflow_name)) return;
  std::int64_t count = 0;
  {
    OverflowFile overflow(overflow_name);
    count = overflow.count();
  }
  if (!file_exists(table_name)) return;

  const ScopedFile file(table_name, FileMode::input);
  const int number = file.number();
  for (int i = 1; i <= kListTableSize && !dos().eof(number); ++i) {
    const std::string line = dos().line_input(number);
    LISTENTRY& entry = table(i);
    const double first = VAL(item(line, 0));
    // Compared as a double, so a number beyond the count never reaches CLNG.
    if (first > static_cast<double>(count))
      LISTREFERR(i);
    else
      entry.LEFIRST = CLNG(first);
    entry.LETOTAL = val_amount(item(line, 1));
    entry.LETOTAL2 = val_amount(item(line, 2));
  }
}

void POPINP3() {
  const std::string& base = state().CLIENTBASE;
  load_list_table(base + ".OVF", base + ".LST");
}

}  // namespace ts
