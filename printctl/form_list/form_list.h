// The form list of the print front-ends FKEM (Form 1041), BKEM (Form 5500 family) and NKEM (Form
// 990 family): the required-forms rules, the loading of the form table with the offer decision
// and instance counts, the print-selection record with its file image, and the instance bit
// strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/state_block.h"
#include "platform/bounded_array.h"

namespace ts {

// The three builds of the print front-end.
enum class PrintBuild { fkem, bkem, nkem };

// The selection list SELARR: the front-end's own print-selection records, elements 0 to m, the
// entries from element 1 (element 0 stays blank).
using SelectionList = Array1<FDSELREC>;

// --- required-forms rules ----------------------------------------------------------------------
// Whether the return needs the form `code` (blank-trimmed, upper-cased). `count` comes in as 0 and
// leaves as -1 (needed; one instance, or the instance count decides), 0 (not needed) or a number
// of pages or copies. A code no rule names leaves it 0.
void FEDREQF(std::string_view code, std::int16_t& count);  // Form 1041
void FEDREQB(std::string_view code, std::int16_t& count);  // Form 5500 family
void FEDREQN(std::string_view code, std::int16_t& count);  // Form 990 family

// --- form list ----------------------------------------------------------------------------------
// The rule of the build for form-table row `row`: its code blank-trimmed and upper-cased, handed
// to FEDREQF, FEDREQB or FEDREQN; returns their count.
std::int16_t FORMREQ(PrintBuild build, const FORMMSTR& row);

// Records of a form's data file per instance: 3 for a Form 1041 form in slot 4, else 1.
std::int16_t records_per_instance(PrintBuild build, const FORMMSTR& row);

// The instance count of a row offered with -1: FMCOUNT from the slot's data file (whole
// instances, rounded up), or by kind (9 notes, 5 properties, 10 depreciation activities), then
// INSTBITS(FMKIND) cleared to FMCOUNT \ 8 + 1 bytes. Kind 0 changes nothing. Sets FILESLOT to the
// row's slot when it has one (FORMLIST puts it back).
void INSTCOUNT(PrintBuild build, FORMMSTR& row);

// Loads the return type's form list (RETTYPE + "00prtS.dat", or "00prt.dat" when SETUP(71) begins
// with "F", in the current directory) into FORMTAB, rebuilds INSTBITS (0 to 50) and decides for
// each row whether it is offered; every offered row becomes an entry of `selection`. FILESLOT is
// left as it was found. A missing or short list is the run time's error; an FMKIND, FMOPTIDX or
// FMSLOT outside its array is error 9.
void FORMLIST(PrintBuild build, SelectionList& selection);

// The selection entry of a form-table row: SLLINE is 3 blanks, the title (22), " : ", the
// description (34) and a blank.
FDSELREC selection_entry(const FORMMSTR& row);

// --- print-selection record ---------------------------------------------------------------------
inline constexpr std::size_t kSelRecLength = 95;
// The 95-byte file image: 16-bit little-endian integers, blank-padded texts, end to end.
std::string selection_record_image(const FDSELREC& record);
// A record from its image; a shorter image reads as if NUL-padded to 95 bytes.
FDSELREC selection_record_from_image(std::string_view image);

// --- instance bit strings ---------------------------------------------------------------------
// Bit k of INSTBITS(kind) stands for instance k (GETBIT/SETBIT layout; bit 0 is no instance).
// Setting a bit past the end of the string first grows it with bytes of code 0 (forms of one kind
// share the string, sized by the last of them).
void set_instance_bit(std::string& bits, std::int64_t k, bool on);
// Bits 1 to count set.
void set_instance_bits(std::string& bits, std::int16_t count);
// The number of bits among 1 to count that are set.
std::int16_t count_instance_bits(std::string_view bits, std::int16_t count);

// Whether the entry is marked: "*" in character 2 of SLLINE.
bool is_marked(const FDSELREC& entry);
// Exchanges blank and "*" in character 2 of SLLINE (code c becomes 74 - c).
void toggle_mark(FDSELREC& entry);
void set_mark(FDSELREC& entry, bool on);

}  // namespace ts
