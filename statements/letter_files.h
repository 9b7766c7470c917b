// The client's transmittal letter files: the table of the five letter kinds (TRANTAB), the
// copies of the firm's working letters made for each client, the state letters made from their
// templates, and the state-code check and month names the letters use.
//
// TRANTAB (0..5, 0..3), row = kind: 1 federal, 2 and 3 further letters, 4 the state letter, 5 the
// K-1 letter; column 1 the default file (with RETTYPE in front), 2 the firm's working file (in
// DATAPATH, with RETTYPE in front), 3 the client's copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

// -1 when the first two characters of the code are one of the known state and territory codes
// (two blanks: no state), compared exactly; 0 otherwise and for a code shorter than 2.
std::int16_t STATEOK(std::string_view code);

// The English name of month 1 to 12 and its first three letters; empty for any other month.
std::string MONTHNAME(std::int16_t month);
std::string MONTHABBR(std::int16_t month);

// Re-dimensions TRANTAB to (0..5, 0..3) and fills the file names of the five kinds.
void SETTRAN();

// Mode 1: the client's copies of kinds 1, 2, 3 and 5 that are missing, each from the firm's
// working file (made from the default when missing), and a state letter for each client state
// information file CLIENTBASE + ".??T" whose code passes STATEOK and whose letter is missing;
// STATECODE is empty afterwards and DATAPATH + "tranSt.tmp" is deleted. Mode 0: the firm's
// working files from the defaults, with the conversion of the old combined letter file. Any other
// mode does nothing. A file is made whole or not at all: a missing source skips it.
void TRANFILES(std::int16_t mode);

// The state letter `target` from `templ`: every "{??}" becomes "{" + the state code + "}", the
// first "{XX}" of a line the state's name, each line exactly 65 characters. Nothing is made
// without a template; an empty template makes an empty letter.
void TRANSTCPY(std::string_view templ, std::string_view target, std::string_view statecode);

// Copies a file keeping its date and time through a temporary file beside the target, renamed
// onto it once complete; false, and nothing left under the target's name, when the source is
// missing or the copy fails.
bool copy_letter_file(std::string_view from, std::string_view to);

}  // namespace ts
