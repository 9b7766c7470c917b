// Print-run support: the current page, copy and form of a print run as the shared members the
// auto-load driver, the page loaders and the renderer read, the form's row and page-file names,
// the form-table lookup, the print channels, and the taxpayer's header lines.
//
// The print control record is PRTCTL(1); its PCLISTPOS picks the current entry of SELLIST.
#pragma once

#include <cstdint>
#include <string>

namespace ts {

// PAGENO := PCPAGE, PAGEWORD1 := SLWORD93, PAGEWORD2 := SLKIND, COPYNO := PCCOPY and
// PAGEWORD3 := SLCOUNT of the current entry; then FORMTITLE.
void JOBPARAMS();

// PAGESTR := the 22 characters of the current entry's SLLINE from its 4th (the form title),
// without trailing blanks and NULs.
void FORMTITLE();

// FORMIDX (the current entry's row of FORMTAB, 0 when its code is not there), FORMCODE, REPWORD,
// REPKIND and the page files of the current page, from PROGDIR, DATAPATH, TAXYEAR, RETTYPE,
// PAGENO and COPYNO:
//   key        = (the print code + the page digits) cut to 5 characters
//   PAGEBASE   = PROGDIR + "N" + year + key + "."      HPFILE, CGFILE = PAGEBASE + "hp", "cg"
//   LAYOUTFILE = PROGDIR + "dat\N" + year + key + "." + RETTYPE + "dt"; MAPFILE, P1FILE the
//                same base + RETTYPE + "A" / "P" and the digit after "#" in the form code ("1"
//                without one)
//   TEXTFILE   = (PROGDIR, or DATAPATH + "prt") + "\vforms\N" + year + key + "." + extension
// The year is the tax year's value without leading zeros ("05" gives 5). The text page's
// extension is the digit after "#", or else COPYNO taken as unsigned 16-bit, in decimal,
// zero-filled to 3 characters (PADLEFT keeps the last 3 of a longer number).
// Form-list data that would leave its place in a name (a "\", "/", ":", "." or control
// character in the key or the "#" digit) is error 64, Bad file name; nothing is set then.
void FORMSETUP();

// The row 1.. of FORMTAB whose form code, right-trimmed, equals code exactly; 0 when none.
// The caller's code loses its trailing blanks.
std::int16_t FINDMSTR(std::string& code);

// Closes the print channels 1 to 3 of the control record that PCLPTOPEN shows open (-1) and
// clears every PCLPTOPEN. A stale number (its flag 0) is left alone: the file number may belong
// to another owner by now.
void CLOSELPT();

// FULLNAME of the taxpayer's two name sets (TVD(1), TVA(1), TVD(2); TVD(4), TVA(2), TVD(5)).
std::string TPNAMELINE();

// CSZ of the taxpayer's city, state and ZIP: TVG(1), TVB(1), TVD(8) for RETTYPE "I"; TVE(1),
// TVB(1), TVD(1) for "F", "N" and "B"; TVF(1), TVB(1), TVD(1) for the others.
std::string TPCSZLINE();

}  // namespace ts
