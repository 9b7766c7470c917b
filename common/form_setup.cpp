/*
 * Turns the selected list entry into the codes and file names needed to print one page of a form.
 * FORMSETUP follows PRTCTL to the entry, uses FINDMSTR to reach its master row, and leaves the
 * results in the shared state. PAGENO and COPYNO must be set before it runs, which JOBPARAMS does.
 * Both name checks come before the first write to the state.
 */
#include "common/print_run.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Form-list data joined into a DOS name must stay one name part: no folder separator, drive
// colon, extension point or control character.
void check_name_part(std::string_view part) {
  for (const char ch : part) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '\\' || ch == '/' || ch == ':' || ch == '.' || code < 32 || code == 127)
      raise_error(64);
  }
}

}  // namespace

void FORMSETUP() {
  StateBlock& s = state();
  std::string code = s.SELLIST(s.PRTCTL(1).PCLISTPOS).SLCODE.str();
  const std::int16_t idx = FINDMSTR(code);
  const FORMMSTR& row = s.FORMTAB(idx);

  const std::string form_code = RTRIM(row.FMPRTCODE);
  const std::string year = decimal_text(VAL(s.TAXYEAR));
  // Print code "ABC" on page 2 gives "ABC2"; a code of five characters or more leaves no room for
  // the page number.
  const std::string key = LEFTTEXT(form_code + NUMSTR(s.PAGENO), 5);
  check_name_part(key);

  const std::string base = s.PROGDIR + "dat\\N" + year + key + ".";
  const std::string text_dir = s.DATAPATH.empty() ? s.PROGDIR : s.DATAPATH + "prt";
  std::string map_file = base + s.RETTYPE + "A1";
  std::string p1_file = base + s.RETTYPE + "P1";
  std::uint16_t number = static_cast<std::uint16_t>(s.COPYNO);
  // A "#" in the master code selects a variant by the character after it: "#3" gives the endings
  // A3 and P3, and 3 replaces the copy number.
  if (const std::int64_t hash = INSTR(row.FMCODE, "#"); hash != 0) {
    const std::string digit = MIDTEXT(row.FMCODE, hash + 1, 1);
    check_name_part(digit);
    map_file = base + s.RETTYPE + "A" + digit;
    p1_file = base + s.RETTYPE + "P" + digit;
    number = static_cast<std::uint16_t>(VAL(digit));
  }

  s.FORMIDX = idx;
  s.FORMCODE = form_code;
  s.REPWORD = row.FMREPWORD;
  s.REPKIND = RTRIM(UCASE(row.FMCODE));
  s.PAGEBASE = s.PROGDIR + "N" + year + key + ".";
  s.HPFILE = s.PAGEBASE + "hp";
  s.CGFILE = s.PAGEBASE + "cg";
  s.LAYOUTFILE = base + s.RETTYPE + "dt";
  s.MAPFILE = map_file;
  s.P1FILE = p1_file;
  // The number becomes a three-character extension, so copy 2 gives ".002".
  s.TEXTFILE = text_dir + "\\vforms\\N" + year + key + "." + PADLEFT(NUMSTR(number), "0", 3);
}

}  // namespace ts
