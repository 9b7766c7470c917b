/*
 * Prepares one form page and hands over to the next program. The job and form setup calls come
 * before the statement reset and the page load, which read the form index, copy number and file
 * names from the shared state. The layout sizes and fills the field arrays; the values then come
 * either from a text page or from a data record followed by the auto-load map. The result stays in
 * the shared state when the next program is started.
 */
#include <string>

#include "common/error_screen.h"
#include "common/print_run.h"
#include "common/scoped_file.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/rt_error.h"
#include "platform/runner.h"
#include "platform/strings.h"
#include "printctl/autoload/autoload.h"

namespace ts {

namespace {

struct Build {
  std::string_view return_form;  // the form code tested on page 4
  std::int16_t slot1_records;    // records per copy of slot 1
};

Build build_of(LoadFamily family) {
  switch (family) {
    case LoadFamily::f1065:
      return {"1065", 4};
    case LoadFamily::f1120:
      return {"1120", 1};
    case LoadFamily::f1120s:
      return {"1120S", 4};
  }
  return {"1120", 1};
}

constexpr int kDefaultFields = 64;

std::string without_blanks(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}

// Deletes the statement file of channel 1 when it is a regular file of its drive (never a device).
void delete_statement_file() {
  const std::string name = RTRIM(state().CHANNELS(1).CHFILE);
  if (file_exists(name)) FILEDELETE(name);
}

// Acts when NEXTACT is 666 or 111 and RETFLAGS(10) is not -1. Page 1 of a form deletes the
// statement file unless its code is exempt, and so does page 4 of the family's return form.
void batch_statement_reset(const Build& build) {
  const auto& s = state();
  if ((s.NEXTACT != 666 && s.NEXTACT != 111) || s.RETFLAGS(10) == -1) return;
  // Blanks inside the code are dropped too, so "TD F" compares equal to "TDF".
  const std::string code = without_blanks(s.FORMTAB(s.FORMIDX).FMCODE);
  const std::int16_t page = s.PRTCTL(1).PCPAGE;
  // TDF deletes on its first copy but not on later ones: page 1 with COPYNO 2 keeps the file.
  if (page == 1 && code != "SUPPLE" && code != "4797B" && !(code == "TDF" && s.COPYNO > 1))
    delete_statement_file();
  if (code == build.return_form && page == 4) delete_statement_file();
}

void redim_fields(std::int32_t count, bool texts) {
  auto& s = state();
  const Bounds b(0, count);
  s.FLDVAL.redim(b);
  s.FLDROW.redim(b);
  s.FLDCOL.redim(b);
  s.FLDWIDTH.redim(b);
  s.FLDTYPE.redim(b);
  s.FLDDEF.redim(b);
  s.FLDATTR1.redim(b);
  // Without texts, the three text arrays and FLDATTR2 keep whatever bounds and contents they had.
  if (!texts) return;
  s.FLDTEXT1.redim(b);
  s.FLDTEXT2.redim(b);
  s.FLDATTR2.redim(b);
  s.FLDTEXT3.redim(b);
}

std::int16_t read_int(int n) {
  return CINT(dos().input_number(n));
}

void read_layout(std::string_view name) {
  auto& s = state();
  const ScopedFile file(name, FileMode::input);
  const int n = file.number();
  // FLDCOUNT is a 16-bit integer: a larger count is the run time's overflow.
  const std::int16_t count = CINT(dos().input_number(n));
  if (count < 0) raise_error(9);
  s.FLDCOUNT = count;
  redim_fields(count, true);
  for (std::int32_t i = 1; i <= count; ++i) {
    // A short file ends the loop early; FLDCOUNT keeps the announced count, and the remaining
    // fields stay as redim left them.
    if (dos().eof(n)) break;
    s.FLDROW(i) = read_int(n);
    s.FLDCOL(i) = read_int(n);
    s.FLDWIDTH(i) = read_int(n);
    s.FLDTYPE(i) = dos().input_item(n).substr(0, 1);
    s.FLDDEF(i) = dos().input_item(n);
    // This number and the one at the end of the record are read and dropped, to keep the following
    // items in step.
    dos().input_number(n);
    s.FLDTEXT1(i) = dos().input_item(n);
    s.FLDTEXT2(i) = dos().input_item(n);
    s.FLDATTR2(i) = read_int(n);
    s.FLDTEXT3(i) = dos().input_item(n);
    dos().input_number(n);
  }
}

void default_layout() {
  auto& s = state();
  s.FLDCOUNT = kDefaultFields;
  redim_fields(kDefaultFields, false);
  // One field per row, across columns 2 to 79: field 5 is at row 5, column 2, width 78.
  for (int i = 1; i <= kDefaultFields; ++i) {
    s.FLDROW(i) = static_cast<std::int16_t>(i);
    s.FLDCOL(i) = 2;
    s.FLDWIDTH(i) = 78;
  }
}

void read_text_page(std::string_view name) {
  auto& s = state();
  const ScopedFile file(name, FileMode::input);
  for (std::int32_t i = 1; i <= s.FLDCOUNT && !dos().eof(file.number()); ++i)
    s.FLDVAL(i) = dos().line_input(file.number());
}

// The form's data record of the current copy (a slot that names no slot of the file table counts
// as none).
void read_data_record(const Build& build, std::int16_t slot) {
  auto& s = state();
  if (slot < s.FILETAB.lbound() || slot > s.FILETAB.ubound()) return;
  const std::int16_t saved = s.FILESLOT;
  // The typed-variable calls that follow work on the slot in FILESLOT, so it is switched for the
  // read and put back at the end.
  s.FILESLOT = slot;
  if (file_exists(s.FILETAB(slot).FTDATA)) {
    const std::int16_t m = slot == 1 ? build.slot1_records : std::int16_t{1};
    // COPYNO turns from a copy number into the copy's first record number: with 4 records per
    // copy, copy 3 becomes (3 - 1) * 4 + 1 = 9. It keeps that value after this function.
    if (m != 1) s.COPYNO = to_int16((s.COPYNO - 1) * m + 1);
    LOADLAYOUT();
    OPENTVDATA();
    dos().get(s.FILETAB(slot).FTCHAN, s.COPYNO);
    UNPACKTV();
    CLOSETVDATA(slot);
  }
  s.FILESLOT = saved;
}

void load_page(const Build& build) {
  auto& s = state();
  if (file_exists(s.LAYOUTFILE))
    read_layout(s.LAYOUTFILE);
  else
    default_layout();
  if (file_exists(s.TEXTFILE)) {
    read_text_page(s.TEXTFILE);
    // A text page supplies the values by itself, so neither the data record nor the map is read.
    return;
  }
  const std::int16_t slot = s.FORMTAB(s.FORMIDX).FMSLOT;
  // The record has to be unpacked before AUTOLOAD, because the map copies from the typed
  // variables.
  if (slot != 0) read_data_record(build, slot);
  if (file_exists(s.MAPFILE)) AUTOLOAD(s.MAPFILE);
}

}  // namespace

void run_autoload_driver(LoadFamily family) {
  auto& s = state();
  const Build build = build_of(family);
  s.PROGID = "TALVERO";
  // Installed ahead of the setup calls so that their run-time errors reach it as well.
  install_error_screen([] {
    state().NEXTACT = 10;
    CLOSELPT();
    start_program("BATCH");
  });
  JOBPARAMS();
  FORMSETUP();
  batch_statement_reset(build);
  load_page(build);
  const std::int16_t loader = s.FORMTAB(s.FORMIDX).FMLOADER;
  if (!file_exists(s.TEXTFILE) && loader > 0) {
    const std::string name = s.RETTYPE + "00Murk" + NUMSTR(loader) + ".exe";
    if (program_exists(name)) start_program(name);
  }
  start_program("Dravolin");
}

}  // namespace ts
