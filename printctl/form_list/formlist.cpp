/*
 * Loads the form table from its list file and builds the selection list shown for printing.
 * FORMLIST reads the rows one at a time; offer combines the print mode, availability, the user's
 * option and the required-forms rule into one value. That value sets the instance count directly
 * or sends the row to INSTCOUNT, and the finished row is then copied into the selection. Rows that
 * are not offered stay in FORMTAB without a selection entry.
 */
#include <algorithm>
#include <string>

#include "common/form_availability.h"
#include "common/scoped_file.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "printctl/form_list/form_list.h"
#include "printctl/form_list/rule_terms.h"

namespace ts {

namespace {

constexpr std::int16_t kBatchPrint = 666;
constexpr std::int16_t kInstanceKinds = 50;

std::int16_t read_integer(int number) {
  return CINT(dos().input_number(number));
}

// The statements follow the item order in the file, so moving one shifts every later value.
FORMMSTR read_row(int number) {
  FORMMSTR row;
  row.FMWORD0 = read_integer(number);
  row.FMCODE = dos().input_item(number);
  row.FMOPTIDX = read_integer(number);
  row.FMTITLE = dos().input_item(number);
  row.FMDESC = dos().input_item(number);
  row.FMLOADER = read_integer(number);
  row.FMREPWORD = read_integer(number);
  row.FMWORD72 = read_integer(number);
  row.FMPRTCODE = dos().input_item(number);
  row.FMSLOT = read_integer(number);
  row.FMKIND = read_integer(number);
  row.FMCOUNT = read_integer(number);
  row.FMINSTTITLE = dos().input_item(number);
  return row;
}

// An input group that lists `code` has a form-list record with data.
bool group_has_data(std::string_view code) {
  const auto& s = state();
  for (std::int64_t k = 1; k <= s.FORMAUX.ubound(); ++k) {
    // This is a substring search: code "8582" is also found in a group that lists "8582CR".
    if (INSTR(s.FORMAUX(k), code) == 0) continue;
    for (std::int64_t i = 1; i <= s.FORMSLTAB.ubound(); ++i) {
      const FORMSL& f = s.FORMSLTAB(i);
      if (f.FSWORD == k && begins_with(f.FSMARK, rules::kDataMark)) return true;
    }
  }
  return false;
}

// The offer value of a row: -1 offered, 0 not offered, above 0 offered with that many instances.
std::int16_t offer(PrintBuild build, const FORMMSTR& row) {
  const auto& s = state();
  // With a calling program set, or in batch print unless STATEWORD is -1, each row is offered
  // without consulting availability, options or rules.
  if (!s.PRTCALLER.empty() || (s.NEXTACT == kBatchPrint && s.STATEWORD != -1)) return -1;
  if (s.SYSFLAG == 0) return 0;
  if (PRTALLOW(RTRIM(row.FMCODE), RTRIM(row.FMTITLE), 0) == 0) return 0;

  const std::string& option = s.FORMOPT(row.FMOPTIDX).str();
  // An empty option becomes a blank, which forces and suppresses nothing and leaves the decision
  // to the rule.
  const char o = option.empty() ? ' ' : option.front();
  std::int16_t v = 0;
  if (o == 'F' && s.STATEWORD != -1) {
    v = -1;
  } else if (o != 'S') {
    // An "F" option also gets here when STATEWORD is -1, where it no longer forces the form.
    v = FORMREQ(build, row);
    // "Y" lets entered data offer a form the rule did not ask for, and turns a page count from the
    // rule into -1.
    if (v != -1 && s.STATEWORD != -1 && o == 'Y') {
      bool hit = group_has_data(RTRIM(row.FMCODE));
      // The worksheet has a second chance through groups that list its parent form.
      if (!hit && build == PrintBuild::fkem && UCASE(TRIM(row.FMCODE)) == "8582 WKS")
        hit = group_has_data("8582");
      if (hit) v = -1;
    }
  }
  // Runs after the option, so "S" in TVA(274) withdraws 8582 even when option "F" had forced it.
  if (build == PrintBuild::fkem && TRIM(row.FMCODE) == "8582") {
    const auto& flag = s.TVA(274);
    if (v != 0 && begins_with(flag, 'S'))
      v = 0;
    else if (v == 0 && begins_with(flag, 'F'))
      v = -1;
  }
  return v;
}

void append(SelectionList& selection, const FDSELREC& entry) {
  // The list starts with element 0 alone, so the first entry lands at 1.
  const std::int64_t last = selection.ubound() + 1;
  selection.redim_preserve(Bounds(0, last));
  selection(last) = entry;
}

}  // namespace

FDSELREC selection_entry(const FORMMSTR& row) {
  FDSELREC entry;
  entry.SLCODE = row.FMCODE.str();
  entry.SLLINE = "   " + row.FMTITLE.str() + " : " + row.FMDESC.str() + " ";
  entry.SLKIND = row.FMKIND;
  entry.SLCOUNT = row.FMCOUNT;
  entry.SLTITLE = row.FMINSTTITLE.str();
  entry.SLWORD93 = row.FMWORD72;
  return entry;
}

void FORMLIST(PrintBuild build, SelectionList& selection) {
  auto& s = state();
  s.INSTBITS.redim(Bounds(0, kInstanceKinds));
  const bool full_list = begins_with(s.SETUP(71), 'F');
  const std::string name = s.RETTYPE + (full_list ? "00prt.dat" : "00prtS.dat");
  const ScopedFile file(name, FileMode::input);
  const int number = file.number();
  // The file begins with a number of header lines to skip, followed by the row count that sizes
  // FORMTAB.
  const std::int16_t header_lines = read_integer(number);
  for (int i = 0; i < header_lines; ++i) dos().line_input(number);
  const std::int16_t n = read_integer(number);
  s.FORMTAB.redim(Bounds(0, n));
  selection.redim(Bounds(0, 0));

  const std::int16_t saved_slot = s.FILESLOT;
  for (std::int16_t i = 1; i <= n; ++i) {
    // A reference, so the count set below is stored in FORMTAB as well; it must be set before
    // selection_entry copies it.
    FORMMSTR& row = s.FORMTAB(i);
    row = read_row(number);
    const std::int16_t v = offer(build, row);
    if (v == 0) continue;
    if (v > 0) {
      row.FMCOUNT = v;
      // Bit 0 stands for no instance, hence the extra byte: 8 instances need bits 1 to 8 and get 8
      // / 8 + 1 = 2 bytes.
      s.INSTBITS(row.FMKIND) = std::string(static_cast<std::size_t>(v / 8 + 1), '\0');
    } else {
      INSTCOUNT(build, row);
    }
    append(selection, selection_entry(row));
  }
  // INSTCOUNT may have moved FILESLOT to the slot of a row.
  s.FILESLOT = saved_slot;
}

}  // namespace ts
