// Schedule J (Form 1041), one sheet per record COPYNO of file-table slot 6: five year rows.
#include <string>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/form1041_pages/form1041_pages.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

// The first amount cell of year row r of the current sheet.
std::int64_t row_cells(int r) {
  return 1520 + 95 * (static_cast<std::int64_t>(state().COPYNO) - 1) + 19 * r;
}

void text_field(int field, int value) {
  StateBlock& s = state();
  s.FLDVAL(field) = TRIM(s.TVD(value));
}

void amount_field(int field, std::int64_t cell) {
  StateBlock& s = state();
  s.FLDVAL(field) = decimal_text(s.AMOUNTS(cell));
}

// Reads the sheet's record and fills the page from it; nothing when slot 6 has no data file.
template <typename Fill>
void with_sheet(Fill fill) {
  if (!slot_file_exists(6)) return;
  SlotRecords sheet(6);
  sheet.read(state().COPYNO);
  fill();
}

}  // namespace

void schedule_j_page1() {
  with_sheet([] {
    StateBlock& s = state();
    for (int r = 0; r < 5; ++r) s.FLDVAL(8 + r) = TRIM(s.TVB(5 + r));
    for (int r = 0; r < 5; ++r) {
      const int f = 13 + r, v = 751 + 11 * r;
      text_field(f, v);
      text_field(f + 5, v + 1);
      text_field(f + 25, v + 2);
      text_field(f + 50, v + 3);
    }
    for (int r = 0; r < 5; ++r) {
      const int f = 23 + r;
      const std::int64_t b = row_cells(r);
      constexpr int kOffsets[] = {0, 5, 10, 20, 25, 30, 35, 45};
      for (int m = 0; m < 8; ++m) amount_field(f + kOffsets[m], b + m);
    }
  });
  SUPPLIST("FSCHJ", 0, 0, 6);
}

void schedule_j_page2() {
  with_sheet([] {
    StateBlock& s = state();
    for (int r = 0; r < 5; ++r) s.FLDVAL(3 + r) = TRIM(s.TVB(5 + r));
    constexpr int kOffsets[] = {0, 5, 10, 20, 40, 45, 50};
    for (int r = 0; r < 5; ++r)
      for (int m = 0; m < 7; ++m) text_field(8 + r + kOffsets[m], 755 + 11 * r + m);
    constexpr int kAmountOffsets[] = {0, 10, 15, 20, 40, 45, 50};
    for (int r = 0; r < 5; ++r)
      for (int m = 0; m < 7; ++m) amount_field(23 + r + kAmountOffsets[m], row_cells(r) + 8 + m);
  });
}

}  // namespace ts
