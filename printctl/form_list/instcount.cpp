/*
 * Sets a form row's instance count and then sizes the bit string of its kind to match. A row with
 * a slot is counted from the size of its data file; other rows are counted by kind, build and
 * shared state. Rows of kind 0 are left untouched.
 */
#include <cmath>
#include <string>

#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/rt_error.h"
#include "printctl/form_list/form_list.h"
#include "printctl/form_list/rule_terms.h"

namespace ts {

namespace {

// The record length: the first value of a slot's layout file.
double layout_record_length(std::string_view layout) {
  const ScopedFile file(layout, FileMode::input);
  return dos().input_number(file.number());
}

double quotient(double a, double b) {
  if (b == 0) raise_error(11);
  return a / b;
}

std::int16_t count_from_slot(PrintBuild build, const FORMMSTR& row) {
  auto& s = state();
  s.FILESLOT = row.FMSLOT;
  const FILEREC& slot = s.FILETAB(row.FMSLOT);
  if (!file_exists(slot.FTDATA)) return 1;
  const double length = layout_record_length(slot.FTLAYOUT);
  const double x = quotient(static_cast<double>(FILESIZE(slot.FTDATA)), length);
  const std::int16_t r = records_per_instance(build, row);
  std::int16_t count = to_int16(int_div(CLNG(x), r));
  if (x != static_cast<double>(count) * r) count = to_int16(count + 1);
  return count;
}

std::int16_t count_by_kind(PrintBuild build, std::int16_t kind) {
  auto& s = state();
  if (kind == 9) {
    std::int16_t notes = 0;
    for (int i = 90; i <= 99; ++i)
      if (is_filled(s.TVG(i))) ++notes;
    return notes;
  }
  if (build == PrintBuild::fkem) {
    if (kind == 5) {
      Amount sum;
      for (int i = 827; i <= 831; ++i) sum += s.AMOUNTS(i);
      std::int32_t p = CLNG(sum);
      if (p == 0) p = 1;
      return to_int16(int_div(p + 3, 4));
    }
    if (kind == 10) {
      const std::int16_t n = rules::depreciation_activity_count();
      return n == 0 ? std::int16_t{1} : n;
    }
    return 1;
  }
  if (kind == 10 && file_exists(s.DEPRFILE))
    return CINT(quotient(static_cast<double>(FILESIZE(s.DEPRFILE)), s.DEPRRECLEN));
  return 1;
}

}  // namespace

void INSTCOUNT(PrintBuild build, FORMMSTR& row) {
  if (row.FMKIND == 0) return;
  row.FMCOUNT = row.FMSLOT != 0 ? count_from_slot(build, row) : count_by_kind(build, row.FMKIND);
  // Instances are numbered from 1 and bit 0 has its place too, so 8 instances need 2 bytes.
  state().INSTBITS(row.FMKIND) = std::string(static_cast<std::size_t>(row.FMCOUNT / 8 + 1), '\0');
}

}  // namespace ts
