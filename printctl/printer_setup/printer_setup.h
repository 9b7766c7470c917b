// The printer setup screens of the print front-ends: the printer characteristics of the printer
// slots (PRTCHAR) and the soft-font download to a type-1 printer (SOFTFONT). Both read their
// input fields from a screen-layout file and share the keys and the help box of field_screen.h.
#pragma once

#include <cstdint>

namespace ts {

// PRTCHAR: edits the printer type and port of slots 1, 2, 3, 8, 5, 6 and 7 on screen "PRTCHAR"
// (fields from "prtChar.dat"); F10 writes them, with slot 4 a copy of slot 3 and slot 9 of slot
// 8; Esc leaves every slot as it was.
void PRTCHAR();

// SOFTFONT(port, entry code): the question, the port and the font path on screen "PRINT7"
// (fields from "softFont.dat"), then on F10 every regular file that the path matches sent raw to
// "LPTn:BIN" in 255-byte records with a progress bar; Esc halts. The entry code comes in as 99
// for a download asked with Alt-D and leaves as -1 (sent), 0 (declined) or 27 (Esc, halted). A
// port outside 1 to 3 at F10 is run-time error 68.
void SOFTFONT(std::int16_t& port, std::int16_t& entry);

}  // namespace ts
