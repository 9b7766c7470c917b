// The post-calculation dispatcher SVORN and the return's files: the steps of the dispatcher (the
// return as it arrives and as it comes back from the calculation chain, the form recalculation
// flags, the Section 179 warning, the summary and the dispatch on NEXTACT), the writer of the
// return's three client files (INPUT5) and the deletion of work files (KILLTRAN). The saves go
// through platform/staged_save.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/state_block.h"

namespace ts {

// --- Next-action codes -------------------------------------------------------------------------

// The next-action codes of NEXTACT that the dispatcher knows.
inline constexpr std::int16_t NXFORMDIAG = 8;
inline constexpr std::int16_t NXINPUTCLI = 15;
inline constexpr std::int16_t NXBATCH = 20;
inline constexpr std::int16_t NXDEPR = 130;
inline constexpr std::int16_t NXDIAGDEPR = 138;
inline constexpr std::int16_t NXDIAGINP = 140;
inline constexpr std::int16_t NXSTATE = 150;
inline constexpr std::int16_t NXBILL = 160;
inline constexpr std::int16_t NXTRANSMIT = 170;
inline constexpr std::int16_t NXTOBATCH = 555;
inline constexpr std::int16_t NXPRTBATCH = 666;
inline constexpr std::int16_t NXINPUT = 850;
inline constexpr std::int16_t NXTOCLIENT = 999;
// Codes without a name of their own: client selection through "movTrel", the code that batch
// processing gets back after 555, and the code left after the summary.
inline constexpr std::int16_t kNextClientSelection = 10;
inline constexpr std::int16_t kNextBatchReturn = 110;
inline constexpr std::int16_t kNextAfterSummary = 120;

// --- Steps of the dispatcher -------------------------------------------------------------------

// Keeps the caller's typed-variable slot in SVORNWORD2 when FILESLOT > 0, OPTTAB1(10) is not 0
// and the slot's data file exists.
void remember_typed_slot(StateBlock& s);

// The stamp test of a calculation request. For a return not yet calculated since it was opened
// (RETFLAGS(1) = 0): a stamp file with CLCFLAG 0 (or one that is empty or cut short) flags the
// whole return, FORMSTAT(8, 1, 1); a stamp that differs from SETUP(80) flags form (1, 19) and
// clears CLCFLAG; a missing file flags the whole return and leaves CLCFLAG as it came. Otherwise
// the stamp file is deleted.
void stamp_test(StateBlock& s);

// Back from the chain: makes the slot kept in SVORNWORD2 current again and reads its current
// record back into the typed arrays, which the chain may have used for other records.
void restore_typed_slot(StateBlock& s);

// The form recalculation flags: FORMSTAT(i, j, 1) for form group i = 1..8 and form j = 1..20
// (-1 = recalculate), item 2 the index 0..12 of the form's FORMSTAT2 entry, item 3 the number n
// of dependent forms and items 4..3 + n their codes i * 100 + j. FORMSTAT(8, 1, 1) stands for the
// whole return. Items 2 and on are filled outside the system: a code that names no form, or an
// item 2 outside 0..12, is skipped.
//
// propagate_form_flags flags every form when the whole return is flagged; otherwise flags, pass
// after pass until nothing changes, every form that a flagged form lists as dependent, and the
// FORMSTAT2 entry of every flagged form.
void propagate_form_flags(StateBlock& s);
// Clears every form's flag and FORMSTAT2(0..12).
void clear_form_flags(StateBlock& s);

// The warning that the Section 179 election exceeds its limitation, shown after a calculation of
// a Form 1120S return. True when the elected cost less the depreciation-record total plus the
// prior-year carryover, AMOUNTS(666) - AMOUNTS(680) + AMOUNTS(668), exceeds the limit
// AMOUNTS(679), and the depreciation input file DEPRFILE holds at least one record of DEPRRECLEN
// bytes.
bool section179_exceeded(const StateBlock& s);
// When the election exceeds the limit: beeps and shows the 49 x 11 box at row 8, column 15 in
// REVATTR, waits for a key and puts the screen back.
void warn_section179(const StateBlock& s);

// The summary step: NEXTACT becomes 120 unless it is 130 or 850, the summary is shown, the
// caller's saved screen comes back (OPTTAB2 for 130, none for 850, OPTTAB1 otherwise) and
// SUMREQ is cleared.
void summary_step(StateBlock& s);

// Starts the program that NEXTACT names, after the changes and the save its row asks for.
[[noreturn]] void dispatch_next_action(StateBlock& s);

// --- The return's client files (INPUT5) --------------------------------------------------------
//
// The writer of a return's three client files, from the shared state block:
//   RETDATA   CLIENTBASE itself: 20 header lines of 37 characters, the form-list and screen
//             flags, the counts and values of the typed arrays, then the amount cells
//   CLCSTAMP  CLIENTBASE + ".CLC": CLCFLAG and the installation's stamp SETUP(80), one line
//   SPSDATA   CLIENTBASE + ".SPS": the second amount set AMOUNTS2, one number a line
// Lines end in CR LF; numbers are in the run time's PRINT # form.

// Writes RETDATA; unless CALCSTATE is -1 also the amount cells, .SPS and .CLC, and then marks
// the return saved (CALCSTATE 0, DATACHG 0); deletes the diagnostics report. Every file goes to
// a temporary name first and is renamed into place once all are written, the stamp last, so a
// failing save raises its run-time error with the previous files whole and the state unchanged.
// The stamp is renamed only once the run's state file is written (StagedFiles::Last::after_state):
// a run killed before then leaves no stamp that vouches for results the state lacks.
void SAVEDATA();

// Writes CLCSTAMP from CLCFLAG and SETUP(80), through a temporary file, renamed once the run's
// state file is written.
void SAVECLC();

// The index of the last element of typed array `kind` (1 to 8 for A to H) whose first character
// is not a blank, scanning down from the upper bound; `all_blank` when all are blank (the return
// data writer's 1; the prior-year transfer's writer passes 0). Error 5 for another kind.
std::int16_t LASTUSED(std::int16_t kind, std::int16_t all_blank = 1);

// Re-creates RETHEAD with slots 0 to 20 and fills the slots that the return type names.
void fill_return_header(StateBlock& s);

// The bytes of RETDATA: RETHEAD(1..20), the form-list flags, the screen flags, TVLAST(1..8),
// the typed values, then the amount cells AMOUNTS(1..N) up to the last non-zero cell (none when
// `with_amounts` is false). RETHEAD and TVLAST must be filled.
std::string return_data_text(const StateBlock& s, bool with_amounts);

// The bytes of SPSDATA: AMOUNTS2(1..upper bound), one number a line.
std::string second_amounts_text(const StateBlock& s);

// The recalculation stamp file CLCSTAMP: one line in the run time's delimited form, CLCFLAG as an
// integer, a comma, and the installation's 32-character stamp SETUP(80) in double quotes
// ("1,\"STAMP...\"" CR LF).
std::string clc_file_name(const StateBlock& s);

// The line written by SAVECLC, line end included.
std::string clc_stamp_text(const StateBlock& s);

struct ClcStamp {
  std::int16_t flag = 0;
  std::string stamp;
};

// Reads a stamp file as the dispatcher does (an integer, then a text). A file that exists but
// is empty or cut short (an item missing, or the stamp's closing quote) reads as flag 0 with
// an empty stamp. std::nullopt when the file does not exist; other failures raise their errors.
std::optional<ClcStamp> read_clc_stamp(std::string_view name);

// --- Work files (KILLTRAN) ---------------------------------------------------------------------
//
// Deletion of a return's transient files: the work files whose names the programs outside the
// system leave in the shared state block, and the diagnostics report. Each delete is quiet: a
// missing file, an empty name or a refusal changes nothing, shows nothing and raises nothing.

void KILLTMP1();    // the file named by TMPFILE2
void KILLTMP2();    // the file named by TMPFILE3
void KILLTMP3();    // the file named by TMPFILE1, then CLIENTBASE + ".bl2"
void KILLDIAGRP();  // the diagnostics report named by DIAGFILE

}  // namespace ts
