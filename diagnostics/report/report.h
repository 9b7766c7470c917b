// The diagnostics report: the message lookup (DIAGMSG), the viewer of the report file (VIEWFIL2,
// with the pop-up colour CALCCLR), the printing of a report file (PRTMISC2, with the stop test
// ESCKEY) and the printing checklist (PRTCHKLST).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bounded_array.h"

namespace ts {

// DIAGMSG: the message of a key from the return type's message file RETTYPE + "DIAG.HLP" (current
// directory; ".tbl" beside it for a compressed file). lines becomes 1 to 61 texts of 60
// characters, blank after the message; the message's last line moves to heading (left as it was
// when the text was not read completely) and its line is blanked; count grows by the lines read.
// The key's first 8 characters are looked up. A message of more than 61 lines keeps its first 60
// lines, line 61 stays blank and the heading is its last line. status ends as the close of the
// file leaves it: 0, or -9 when the file was not open (it could not be opened or read).
void DIAGMSG(Array1<std::string>& lines, std::string& heading, std::string_view key,
             std::int16_t& count, std::int16_t& status);

// CALCCLR: the pop-up attribute: NORMFG on NORMBG when the colour texts VIEWLINES(1) and (2)
// both give 0, else VIEWLINES(2) on VIEWLINES(1); also kept as decimal text in SETUP(20).
std::int16_t CALCCLR();

// VIEWFIL2: shows the text file in a double-framed window of width x rows (inner size) whose top
// left corner is the cursor position, with a vertical bar in the right border and a horizontal
// bar in the bottom one. Lines are indexed while no key waits. Down, Up, PgDn, PgUp, Home, End
// move, F2 opens the pop-up on VIEWLINES; Esc, F9, F10, Alt-F10 and Alt-P end the viewer and come
// back in key as key texts (F3 and every other key do nothing). A file that cannot be opened
// leaves the frame drawn and key unchanged. state 0: draw, view, then close the file and blank
// the text area; 1 or 2: draw and view, keep it all and set state to 3; 3: go on viewing the file
// kept open; 5: blank rows 2 to 23, columns 2 to 79 (characters only) and close the file.
// title and mode are not used.
void VIEWFIL2(std::string_view file_name, std::string_view title, std::string& key,
              std::int32_t line_count, std::int16_t width, std::int16_t rows,
              std::int16_t attribute, std::int16_t mode, std::int16_t& state);

// Closes what a kept viewer holds (tests, and a fresh run).
void reset_viewer();

// ESCKEY: -1 when the user stops the printing, 0 to go on. The keys waiting are read; when one is
// Esc, or else the next one is, a box asks to stop ("* YOU HAVE STOPPED PRINTING *", or "* YOU
// HAVE STOPPED THE TRANSFER PROCESS *" while STATEWORD is set): Esc stops (ESCWORD1, ESCWORD2
// := 0), any other key goes on, and the keys read before are dropped. Without an Esc they are put
// back into the keyboard buffer.
std::int16_t ESCKEY();

// PRTMISC2: copies the report file to the printer channel (open for output), page by page as
// its kind asks; result 0, or -1 when the user stopped with Esc.
//   kinds "8582 WKS", "AMT PAS", "PTP WKS", "DEPR", "BILLING", "TRANS", "LET", "FEDSUPPL" and
//   "SUPPLE" are plain (no top lines, no page breaks); every other kind is paged: two empty
//   lines on top of each page, the diagnostics header when REPKIND is "VETKA", the notes header
//   on the first page of "NOTES", and a new page after the 60th line when the report has more
//   than 58 lines. A page closes with a form feed, after filler lines to 63 and a closing line
//   (78 blanks, or 76 and "EP") when KEEPST9 is set. "DEPR" is copied unchanged; a file larger
//   than the free string space is copied with the margin and no paging. A line holding only a
//   form feed ends its page at once. The margin is one blank for "VETKA", six for the others;
//   lines lose their trailing blanks and NULs, and blank lines at the end are not printed.
// The printer set-up (Esc "E", Esc "&l14c1e7.64c66F") comes first when the program id holds
// "PRINT" and PCPASSES(REPWORD) is 1, for "VETKA" when SETUP(38) is "LASER", for the others when
// SETUP(7) is "LASER". A missing file is the run time's error 53, after the set-up.
void PRTMISC2(std::string_view file_name, std::int16_t channel, std::string_view kind,
              std::int16_t& result);

// PRTCHKLST: beeps, shows the menu screen again (show_menu), then the printing checklist box, and
// returns the key that closed it (27 for Esc) after showing the menu screen once more.
int PRTCHKLST(const std::function<void()>& show_menu);

// The boxes of the report printing: 48 columns from column 16, double frame, reverse attribute.

// Draws the box from row top with one inner row per text, each from two columns inside the
// frame.
void draw_report_box(int top, std::span<const std::string> texts);

// A text centred inside the box's frame on a row.
void centre_in_report_box(int row, std::string_view text);

}  // namespace ts
