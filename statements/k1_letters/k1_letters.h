// The K-1 letters: the transmittal letter merged with the return's and the recipient's values
// (K1LETTERS), the letter files it reads and the client's copies of them (TRANTAB, TRANFILES),
// the letter values of Forms 1120S and 1065 (SVORN15, PVORN10), the recipients' shares of those
// returns (K1NUMSS, K1NUMSP) and the division of the rental properties among the recipients.
//
// The transmittal letter: the client's copy of the K-1 letter (TRANTAB(5, 3)) with its merge codes
// replaced by the return's and the recipient's values, re-flowed to 64 columns and written on
// statement channel 5.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"
#include "platform/bounded_array.h"

namespace ts {

// Writes the letter of the K-1 copy being printed and leaves CHANNEL at 5. The values come
// first: FEDPREP, then by RETTYPE SVORN15 and K1NUMSS ("S"), PVORN10 and K1NUMSP ("P") or FVORN31
// ("F"). Merge codes are 4 characters starting with "@" (return values, by the merge-code table
// "VIEWCODE." + RETTYPE) or "~" followed by "{" + state code + "}" (the client's state
// information file CLIENTBASE + "." + state + "T"); only the letter's own text is scanned, never
// an inserted value. A missing letter copy, merge-code table or federal letter file skips the
// letter: nothing is written, and the message line names the file.
void K1LETTERS();

// Lines 1 to 50 of a text file into lines(1..50) (0 to 50 re-dimensioned; a line past the end
// is one blank); count := the last line that is not blank (blanks and NULs), unchanged when all
// are.
void READTXT50(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count);

// Block `block` (15 lines, from 1) of a text file into lines(1..15), as READTXT50.
void READTXT15(std::string_view file, BoundedArray<std::string, 1>& lines, std::int16_t& count,
               std::int16_t block);

// Lines first to first + size - 1 of a text file into lines(1..size), as READTXT50.
void read_text_block(std::string_view file, BoundedArray<std::string, 1>& lines,
                     std::int16_t& count, std::int64_t first, std::int16_t size);

// The client's transmittal letter files: the table of the five letter kinds (TRANTAB), the
// copies of the firm's working letters made for each client, the state letters made from their
// templates, and the state-code check and month names the letters use.
//
// TRANTAB (0..5, 0..3), row = kind: 1 federal, 2 and 3 further letters, 4 the state letter, 5 the
// K-1 letter; column 1 the default file (with RETTYPE in front), 2 the firm's working file (in
// DATAPATH, with RETTYPE in front), 3 the client's copy.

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

// The letter files' lines: a temporary name beside a file (its extension replaced by "$$L"), a
// line blank-padded or cut to a width, the lines of a text file (at most `limit`, 0 all; none
// when it is missing), and the lines written to the temporary file and renamed onto the name.
std::string letter_temporary_name(std::string_view name);
std::string fixed_width(std::string_view text, std::size_t width);
std::vector<std::string> read_letter_lines(std::string_view name, std::size_t limit = 0);
void write_letter_lines(std::string_view name, const std::vector<std::string>& lines);

// The values the K-1 letters of Forms 1120S and 1065 insert: PRTNUMS re-dimensioned from 0 and
// filled with the return's amounts, the due date (the 15th of a month after the year end, an
// extension applied, moved off a weekend) and the year end, as day serials.

// Form 1120S: PRTNUMS (0..21); due the 3rd month after the year end, the 9th or TVC(131) with
// the extension TVA(90) "Y"; a blank year end TVC(2) is 12/31/93.
void SVORN15();

// Form 1065: PRTNUMS (0..20); due the 4th month after the year end, the 7th with the extension
// TVA(2) "Y"; a blank year end is December 31 of TAXYEAR.
void PVORN10();

// Elements 15 (the due date: the 15th of the `months`th month after the year end, or of the
// `extended_months`th, or the entered due date, with the extension; moved off a weekend) and 16
// (the year end TVC(2), or the default when it is blank) of PRTNUMS.
void letter_due_and_year_end(std::string_view default_year_end, int months, bool extension,
                             int extended_months, std::string_view entered_due);

// K-1 recipient shares of Forms 1120S and 1065 (K1NUMS): one shareholder's or partner's share of
// every K-1 line into cells 3000 on, by the return's allocation mode (override, remainder,
// special or plain), and the division of the rental properties among the recipients through the
// client's K-1 work file, so that the last recipient takes what the others leave.
//
// Recipients are the records of file-table slot 2 (record number = K-1 copy), the rental
// properties those of slot 1. Both routines put FILESLOT back; the layout last loaded is slot 2's.

// A Form 1120S shareholder's shares, cells 3000 to 3045. pct not 0 replaces the shareholder's
// percentage TVD(283) and marks cell 3046 (override mode); pct 0 clears the mark. rec is the
// record (0: COPYNO). A state return also divides the rental properties (cells 603 to 608). On
// return, with STATECODE empty, pct is the percentage used (four decimals).
void K1NUMSS(Amount& pct, std::int16_t rec);

// A Form 1065 partner's shares, cells 3000 to 3068 and the further items (cells 370, 378, 379,
// 385, 516, 521, 784, 785), with the rental properties divided for every return (cells 541 to
// 546). rec as for K1NUMSS. On return, with STATECODE empty, the loss and profit shares as
// fractions (percentage / 100); the incoming values are not used.
void K1NUMSP(Amount& lossfrac, Amount& profitfrac, std::int16_t rec);

// How one return type allocates its K-1 lines to a recipient (K1NUMSS, K1NUMSP): line k is amount
// cell `lines` + k (k from 0 to `last`, but `skipped_first` and `skipped_last`), the share goes to
// cell 3000 + k, and line `running_line` takes the running total of the shares of lines 3, 4, 5
// and 8 where no entered share replaces it. By the return's mode: override, the entered share or
// the plain one; remainder, what cell `remainder_cells` + k leaves the recipient, or the entered
// share of a line whose flag cell `remainder_flags` + k is 1 (without one: 0 when
// `flagged_without_entry_is_zero`, else as an unflagged line); special, the entered share, else for
// a line with a specially allocated amount in cell `special_cells` + k its special share, else the
// plain one; otherwise the plain share. `own_rule`, when set, gives a line's share first (true).
struct K1Allocation {
  int lines = 0;
  int last = 0;
  int skipped_first = -1;
  int skipped_last = -1;
  int running_line = 0;
  int remainder_cells = 0;
  int remainder_flags = 0;
  bool flagged_without_entry_is_zero = false;
  int special_cells = 0;
  bool override_mode = false;
  bool remainder_mode = false;
  bool special_mode = false;
  std::function<Amount(Amount line)> plain;
  std::function<std::optional<Amount>(int k)> entered;
  std::function<Amount(int k, Amount line)> special_share;
  std::function<bool(int k, Amount line, Amount& share)> own_rule;
};
void allocate_k1_lines(const K1Allocation& rules);

// Does nothing; kept with the module's other routines.
void K1NOP(std::int16_t unused);

// The K-1 work file of the client: the file part of CLIENTBASE with ".$$$", in WORKPATH.
std::string k1_work_file_name();

// The division of the rental properties (slot 1) among the K-1 recipients, shared by K1NUMSS and
// K1NUMSP; internal to the recipient-share routines.

// x held to four decimals, then R(x): the routines' round().
Amount share_round(double x);
// The typed value's number held to four decimals, halves up.
double four_decimals_half_up(double x);

// The fields and result cells of one return type's properties.
struct PropertyLayout {
  bool partnership;             // 1065: profit and loss properties apart
  std::int16_t first;           // the income field; the 11 expense fields follow it
  std::int16_t item13, item14;  // the two further expense items
  std::int16_t after1, after2;  // the two amounts shared after the last property
  std::int16_t last1, last2;    // the cells that replace them on the last copy
  std::int16_t results;         // the first of the five result cells
  std::int16_t element15;       // the cell that keeps element 15
  std::int16_t share;           // the recipient's total (608, 546)
};

// One pass over the recipients: on the last copy, every recipient in record order.
struct DivisionPass {
  bool last_copy = false;
  std::int32_t place = 0;       // the recipient's place in the pass (from 1)
  std::int32_t recipients = 0;  // the recipients in the pass
  Amount given;                 // what the recipients before this one took (608) or were given
};

// Divides the properties for the recipient whose typed values are unpacked, by the profit and
// loss fractions (equal for 1120S). Nothing happens without a slot-1 data file.
void divide_properties(const PropertyLayout& layout, double profit, double loss,
                       DivisionPass& pass);

// Selects slot 2 with its layout and unpacks recipient `record`.
void select_recipient(std::int32_t record);

// The profit and loss fractions of the recipient whose typed values are unpacked.
using RecipientFractions = void (*)(double& profit, double& loss);

// The division for K-1 copy COPYNO: once for the current recipient, or, on the last copy (the
// number in cell `last_copy_cell`), a fresh work file rebuilt in one pass over every recipient
// and deleted after it. Then recipient `record` is unpacked again (slot 2's layout last loaded),
// and a state return shows " Printing STATE forms ".
void divide_for_copy(const PropertyLayout& layout, std::int16_t last_copy_cell,
                     RecipientFractions fractions, std::int32_t record);

}  // namespace ts
