// The print screens of the front-ends: the screen routine with its client line, the selection
// screen, the destination menu with the print-file question, the printer-ready wait and the
// soft-font triggers. They work on the program's own variables of one start (`PrintSession`).
#pragma once

#include <cstdint>
#include <string>

#include "printctl/form_list/form_list.h"
#include "printctl/printer_setup/printer_setup.h"

namespace ts {

struct PrintSession {
  explicit PrintSession(PrintBuild b) : build(b) {}
  PrintBuild build;
  std::string screen;         // the current screen name
  bool leave = false;         // the leave flag of the run
  std::int16_t font_key = 0;  // 0 automatic download, 99 asked by Alt-D, 27 left with Esc
};

// SHOWSCRN: shows the current screen at its stored place (a library not open is opened again
// once; a screen that still cannot be shown is reported in a message box), hides the cursor and,
// unless BATCHRUN is set, writes the client line on row 3; "PRINT2" and "PRINT5" add their texts.
void SHOWSCRN(PrintSession& session);

// SELECTSCREEN: screen "PRINT2", then the form selection; sets the leave flag on Esc.
void SELECTSCREEN(PrintSession& session, SelectionList& selection);

// DESTMENU: the destination screen "PRINT3" until a decision: the printer (after READYWAIT and
// AUTOFONT), choice 2 (KEEPST8 -1), a print file (PRTWORD4 -1, PCAPPEND "A" to append, the
// channels closed) or leave (the leave flag). A batch print request (NEXTACT 666 or 111) shows
// nothing and sets KEEPST8 -1.
void DESTMENU(PrintSession& session);

// READYWAIT: the key wait of "PRINT4": Esc sets the leave flag; Alt-D offers the soft fonts
// (font key 99), Alt-C the printer characteristics; any other key ends the wait.
void READYWAIT(PrintSession& session);

// AUTOFONT: the automatic download (font key 0) when SETUP(13) begins with "D" and PRTWORD2 is
// not -1.
void AUTOFONT(PrintSession& session);

// FONTSLOTS: SOFTFONT for the first printer slot 1 to 8 of type 1, with a copy of its port.
void FONTSLOTS(PrintSession& session);

}  // namespace ts
