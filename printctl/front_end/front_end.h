// The run of the print front-ends over the starts of a print request, the selection save files
// that carry the selection between starts, the form-header values and the end of print.
#pragma once

#include <string>

#include "printctl/form_list/form_list.h"

namespace ts {

// --- front-end run ------------------------------------------------------------------------------
// One start of the print front-end of a build (FKEM, BKEM, NKEM): the phases of a print request
// kept in PRTCTL(1) across starts, the state input pass, the planner hand-offs, and the start of
// the renderer "dravolin" or of batch processing. Ends by starting the next program.
void run_print_front_end(PrintBuild build);

// LOADVARR: the form-header strings HEADSTR(0..30): the client's name lines, the address line,
// the preparer's block (from the setup strings, or the preparer file when SETUP(81) says so),
// today's date (the clock's) and the client number.
void LOADVARR();

// ENDPRINT: closes the print channels (CLOSELPT) unless BATCHRUN is set or state returns are
// still pending, and closes the screen library.
void ENDPRINT();

// The selection save files DATAPATH + "FDPRINT2.1" (the upper bound n), "FDPRINT.1" (128-byte
// records: entry i as record i + 1, its 95-byte image first) and "FDPRINT3.1" (INSTBITS(1..) as
// lengths and byte codes). The spare bytes of the first record carry the tag of the return
// (RETTYPE and CLIENTBASE, a hash of the latter when they do not fit), so that a set is restored
// only for the return that saved it.
std::string selection_tag();
void save_selection(const SelectionList& selection);
void delete_saved_selection();
// Replaces the selection list and INSTBITS(1..) from the save files; false, nothing changed, when
// "FDPRINT.1" is missing, carries another tag or fewer records than "FDPRINT2.1" counts, or the
// bit strings are damaged. A missing or short text file is the run time's error.
bool restore_selection(SelectionList& selection);

}  // namespace ts
