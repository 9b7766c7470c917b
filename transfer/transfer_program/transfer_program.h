// The routines of the prior-year transfer program ROSTENB: its start and close, the search for
// last year's data directory, the client directory's count of last year's lines, the stop key
// between two clients, the transfer lock, the selection file and the printed list of transferred
// clients.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/state_lock.h"
#include "transfer/client_directory/client_directory.h"

namespace ts {

// Last year's data directory, looked for on every drive (year-bound, as the suite names it).
inline constexpr std::string_view kPriorYearDir = ":\\QRX93";
inline constexpr std::string_view kExitProgram = "MAIN";

// TRFINIT: SLBNAME := "TAX.SLB" and the library opened (status not tested), COLORTAB(1) :=
// FRAMEATTR and COLORTAB(2) := REVATTR handed to it, the main screen shown, SORTORDER := "I".
// Returns the found directory: the first mapped drive (C to Z) whose kPriorYearDir exists, else
// the current drive's letter + kPriorYearDir + "\". The current drive is not changed.
std::string TRFINIT();
// The main screen: "DATATRF1", row 2 blanked with SCRTITLE centred, the Alt-L hint when
// SYSFLAG is not 0.
void show_transfer_screen();
// The hint " Alt-L:List Directories " on row 24 at column 28 in REVATTR.
void show_list_hint();
// COLORTAB(1) := attribute, handed to the screen library.
void set_library_colour(std::int16_t attribute);
// TRFCLOSE: the screen library closed, then every file.
void TRFCLOSE();

// The two-digit prefix of last year's client IDs: VAL(TAXYEAR) - 1 ("93" for "94").
std::string prior_year_prefix();
// CNTPREFIX: the client lines of the directory file whose ID begins with prefix, counted down
// from the number on its first line (lines missing at the end count as lines of the prefix).
std::int16_t CNTPREFIX(std::string_view file, std::string_view prefix);
// Whether the directory file lists exactly the IDs of the client files prefix + "??????.QRX" of
// dir (as sets, without regard to case); a missing file lists none.
bool directory_lists_files(std::string_view file, std::string_view dir, std::string_view prefix);

// STOPXFER: 2 when Esc was typed since the last look and the user confirmed the stop in the
// box (Esc), else 0; other keys typed ahead are dropped.
std::int16_t STOPXFER();

// One transfer per data folder: the transfer holds an advisory lock on the hidden file
// ".client.id.lock" beside the selection file for its whole run, so that a second transfer
// cannot remove the first one's selection. Waits up to kTransferLockWait while another transfer
// holds it; then says in a box that another transfer is running (a key closes it) and gives
// nothing (the caller changes nothing). A lock file that cannot be made is its run-time error.
inline constexpr std::chrono::milliseconds kTransferLockWait{2000};
std::optional<FileLock> take_transfer_lock();

// The selection file DATAPATH + "client.id": one line per row 1 to the list's upper bound, the
// row's column 2 (spare rows as empty lines). Created owner-only; the object deletes it when it
// goes, however the run leaves.
class SelectionFile {
 public:
  SelectionFile();
  SelectionFile(const SelectionFile&) = delete;
  SelectionFile& operator=(const SelectionFile&) = delete;
  ~SelectionFile();

  // Writes column 2 of every row and empties it.
  void write(ClientList& list);
  // Line `row` of the file ("" past its end).
  std::string line(std::int64_t row);
  // Column 2 of every row back from the file; the file deleted.
  void read_back(ClientList& list);

 private:
  void remove() noexcept;
  std::string name_;
  bool exists_ = false;
};

// A client the transfer run carried over, for the printout.
struct TransferredClient {
  std::string name;
  std::string new_id;
};
// The question box; true for "Y".
bool printout_wanted();
// The list of transferred clients on "LPTn:BIN", n the 4th character of SETUP(4) (1 to 3, else
// error 68): TRFPGHDR's header, 43 clients on the first page and 44 on each later one, the
// total and a form feed.
void print_transferred(const std::vector<TransferredClient>& clients, std::string_view from,
                       std::string_view to);
// TRFPGHDR: the page header on file `number`; lines := 0 and page := page + 1.
void TRFPGHDR(int number, int& page, int& lines, std::string_view from, std::string_view to);

}  // namespace ts
