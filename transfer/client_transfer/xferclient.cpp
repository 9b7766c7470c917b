/*
 * Carries one client's prior-year return into a new client ID. XFERCLIENT checks the IDs and the
 * old data file, sets RETTYPE and CLIENTBASE in the shared state, loads the definitions, then
 * reads last year's data and maps its fields. The attachment transfers follow and mark the forms
 * they produced, and only then is the return saved and the working arrays released. The steps pass
 * data to each other mostly through the state block, so their order matters.
 */
#include "common/box_lines.h"
#include "common/errmsg.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/depreciation_roll/depreciation_roll.h"
#include "transfer/list_copy/list_copy.h"
#include "transfer/notes/notes.h"
#include "transfer/party_records/party_records.h"
#include "transfer/schedule_lists/schedule_lists.h"
#include "transfer/transfer_check/transfer_check.h"
#include "transfer/transfer_tables/transfer_tables.h"

namespace ts {

namespace {

// The widths of the typed arrays A to H.

void missing_file_box(const std::string& name) {
  std::int16_t key = 0;
  ERRMSG(BoxLines{"FILE NOT FOUND", "QRX 1993 Data File", concat({name, " not found"}),
                  "any key to continue"},
         key, state().REVATTR);
}

// The return type's definitions: the file table with its data-file suffixes, the form list
// with blank flags and the typed arrays sized by the input definition, all blank.
std::vector<std::string> load_definitions(char type) {
  StateBlock& s = state();
  std::vector<std::string> suffixes = read_file_table(type);
  read_form_list(type);
  read_input_definition(type);
  s.TVBLANKS.redim(Bounds(0, 8));
  // The width table counts from 0 and the arrays from 1, hence k - 1.
  for (std::int16_t k = 1; k <= 8; ++k)
    s.TVBLANKS(k) = std::string(
        static_cast<std::size_t>(kTypedValueWidths[static_cast<std::size_t>(k - 1)]), ' ');
  s.TVKINDS = 8;
  return suffixes;
}

// Must run after XFERSAVE, which writes the return from these arrays. LISTTAB, which the list
// copies fill, is left alone.
void free_client_arrays() {
  StateBlock& s = state();
  s.TVA.erase();
  s.TVB.erase();
  s.TVC.erase();
  s.TVD.erase();
  s.TVE.erase();
  s.TVF.erase();
  s.TVG.erase();
  s.TVH.erase();
  s.AMOUNTS.erase();
  s.PYFIELDS.erase();
  s.PYDIMS.erase();
  s.FILETAB.erase();
  s.FORMSLTAB.erase();
  s.TVBLANKS.erase();
}

// Last year's field that holds the carryover of the client's own activity; 0 for a type
// without one.
std::int16_t own_activity_field(char type) {
  switch (type) {
    case 'C':
      return 633;
    case 'S':
      return 572;
    case 'P':
      return 566;
    case 'F':
      return 545;
    case 'N':
      return 10;
    default:
      return 0;
  }
}

// The attachment transfers in their order; a form is marked present once its transfer wrote a
// record.
void transfer_attachments(const PriorYearReturn& last) {
  const std::string& base = state().CLIENTBASE;
  const char type = last.kind().type;
  // Runs a transfer only for its own return type and only when last year's file exists. For an S
  // return with a K1 file, base + ".K1" is the target and form 16 is marked, unless the transfer
  // reports 0 records.
  const auto parties = [&](char of_type, std::string_view old_extension,
                           std::string_view new_extension, std::int16_t form, auto transfer) {
    const std::string old_file = last.companion(old_extension);
    if (type != of_type || !file_exists(old_file)) return;
    if (transfer(old_file, concat({base, ".", new_extension})) > 0) mark_form_present(form);
  };
  const PriorYearFields& py = state().PYFIELDS;
  const std::string overflow = last.companion("OVF");
  const PriorYearLists lists{last.lists(), overflow, last.kind().overflow_record};
  // A list is in use when its first record number is above 0. The bounds are tested first, so
  // asking for a list number the type does not have gives false instead of a bad index.
  const auto in_use = [&](std::int16_t list) {
    const Array1<LISTENTRY>& table = last.lists();
    return table.allocated() && list >= table.lbound() && list <= table.ubound() &&
           table(list).LEFIRST > 0;
  };
  const auto mark_written = [](std::int32_t written, std::int16_t form) {
    if (written > 0) mark_form_present(form);
  };
  parties('S', "K1", "K1", 16, XFERK1S);
  parties('P', "K1", "K1", 13, XFERK1P);
  parties('F', "K1", "K1", 14, XFERK1F);
  if ((type == 'S' || type == 'P') && in_use(58))
    mark_written(XFER8825(lists, 58, base), type == 'S' ? 30 : 27);
  // The same attachment has a different form number in each type: records written from list 59
  // mark form 27 for S, 25 for P and 30 for C and F.
  if ((type == 'C' || type == 'S' || type == 'P' || type == 'F') && in_use(59))
    mark_written(XFER6252(lists, 59, base), type == 'S' ? 27 : type == 'P' ? 25 : 30);
  // Type B yields 0 here, so no .dp3 record is written for it.
  if (const std::int16_t field = own_activity_field(type); field > 0)
    XFERDEPR(base + ".dp3", state().PYFIELDS(field).str());
  if (type == 'F') {
    if (in_use(51)) mark_written(XFERSCHJ(py, lists, 51, base), 13);
    if (!prior_year_field(py, 268).empty()) {
      mark_written(XFERSCHC(py, lists, base), 17);
      mark_written(XFERSCHF(py, lists, base), 22);
    }
    if (in_use(52)) mark_written(XFERSCHE(lists, 52, base), 19);
  }
  parties('F', "FK1", "E1", 20, XFERE1);
  if (type == 'B') {
    bool filled = false;
    // Stops at the first filled field of 625 to 700; when all 76 are blank, XFERSCHA is not called
    // and form 34 stays unmarked.
    for (std::int16_t k = 625; k <= 700 && !filled; ++k) filled = !prior_year_field(py, k).empty();
    if (filled) mark_written(XFERSCHA(py, lists, base), 34);
  }
  // Comes after the schedule transfers because it matches asset codes against the new client's
  // base + "88" and base + "E" files.
  XFER8825E(last.companion("DP1"), base + ".dp1", base);
  const std::string notes = last.companion("NOT");
  if (file_exists(notes)) XFERNOTES(notes, base + ".NOT");
}

}  // namespace

// Returns the ID the new client received, or none when an ID is invalid, the type is unknown or
// last year's data file is missing. Only the missing file shows a box.
std::optional<std::string> XFERCLIENT(std::string_view from_dir, std::string_view to_dir,
                                      std::string_view old_id, std::string_view new_id) {
  StateBlock& s = state();
  const std::string id = transfer_new_id(old_id, new_id);
  if (!valid_client_id(old_id) || !valid_client_id(id)) return std::nullopt;
  // The eighth character of the old ID selects the return type, so the ID is validated before it
  // is indexed.
  const PriorYearType* kind = prior_year_type(old_id[7]);
  if (kind == nullptr) return std::nullopt;
  PriorYearReturn last(*kind, concat({from_dir, old_id}));
  // Tested before anything of the new client is touched.
  if (!file_exists(last.data_file())) {
    missing_file_box(last.data_file());
    return std::nullopt;
  }

  // XFER8825E and XFERSAVE both choose their layout by RETTYPE, so it is set before either runs.
  s.RETTYPE.assign(1, kind->type);
  s.CLIENTBASE = concat({to_dir, id});
  FILEDELETE(s.CLIENTBASE + ".OVF");
  const std::vector<std::string> suffixes = load_definitions(kind->type);
  POPINP3();
  // Has to come before transfer_attachments, which writes files under the same ID.
  delete_client_files(to_dir, id);
  // Row k takes suffix k - 1, so the file table must supply at least FILECOUNT suffixes.
  for (std::int16_t k = 1; k <= s.FILECOUNT; ++k)
    s.FILETAB(k).FTDATA = s.CLIENTBASE + suffixes[static_cast<std::size_t>(k - 1)];

  last.read();
  map_prior_year_fields(last);
  // Precedes the save because the form marks set here are part of the text XFERSAVE writes.
  transfer_attachments(last);
  XFERSAVE(s.CLIENTBASE);
  // Kept open until now because field() reads a type N return from this file on demand.
  last.close_form990();
  free_client_arrays();
  WRITEOVF();
  return id;
}

}  // namespace ts
