// The DOS world of the programs: drives, files by number, printer ports and fault injection,
// reached through the process-wide `dos()`.
//
// Configuration (the program runner, from its command line):
//   dos().set_drive_option("D=/srv/data")   --drive L=DIR (default: C: is the current folder,
//                                           current directory C:\)
//   dos().set_lpt_option("2=/tmp/lpt2.out") --lpt N=FILE (default lptN.out, appended)
//   dos().add_fault_option("C:\X.DAT:2:61") next 2 operations on C:\X.DAT fail with error 61
//   or directly: dos().drives(), dos().printers(), dos().faults().
//   reset_dos() puts everything back to the defaults, all files closed (tests).
//
// Files by number (the run time's OPEN, CLOSE, INPUT #, LINE INPUT #, PRINT #, GET, PUT, FIELD,
// EOF, LOF, LOC, FREEFILE): dos().open("X.DAT", FileMode::random, 3, 150), dos().get(3, 1), ...
// Names are DOS paths (blanks and NULs around them ignored); device names LPT1-LPT3, PRN,
// "LPTn:BIN" go to the printer sinks, NUL discards and reads nothing, CON is refused (68).
// Every failure is a numbered RuntimeError, raised inside `retryable` so that an installed error
// handler can run the statement again.
//
// Keeping files open across program starts (the runner's "$files"):
//   DosState s = dos().snapshot();   plain data: current drive and directories, and for every
//                                    open file its number, mode, DOS name, record length,
//                                    position, last record, column, record buffer and FIELD
//                                    bindings
//   dos().restore(s);                reopens every file under its number, without truncating,
//                                    at the same position with the same bindings
//
// File services (exists, FILESIZE, KILL, rename, FCOPY, lists, drives): file_services.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amount.h"
#include "platform/dos_path.h"
#include "platform/drives.h"
#include "platform/fault_injection.h"
#include "platform/file_table.h"
#include "platform/printers.h"
#include "platform/rt_error.h"

namespace ts {

// One variable of a FIELD statement: the caller's key and the width in bytes.
struct FieldSpec {
  std::string key;
  std::size_t width = 0;
};

// One item of a PRINT # line: its text placed at a column (from 1), as TAB places it.
struct PlacedText {
  int column = 1;
  std::string text;
};

struct OpenFileState {
  int number = 0;
  FileMode mode = FileMode::input;
  std::string name;  // full DOS path or device name
  std::size_t record_length = 0;
  std::int64_t position = 0;  // byte offset of the next sequential or binary access
  std::int64_t record = 0;    // random files: the record last read or written
  int column = 1;
  std::string buffer;  // random files: the record buffer, bytes
  std::vector<FieldBinding> fields;
  bool operator==(const OpenFileState&) const = default;
};

struct DosState {
  char current_drive = 'C';
  std::vector<std::pair<char, std::string>> current_dirs;  // drive, "\DIR" (roots left out)
  std::vector<OpenFileState> files;
  bool operator==(const DosState&) const = default;
};

class Dos {
 public:
  // --- configuration -------------------------------------------------------------------------
  DriveTable& drives() { return drives_; }
  const DriveTable& drives() const { return drives_; }
  Printers& printers() { return printers_; }
  FaultInjector& faults() { return faults_; }
  // "L=DIR", "N=FILE", "TARGET:COUNT:ERROR"; false (nothing changed) when malformed.
  bool set_drive_option(std::string_view text);
  bool set_lpt_option(std::string_view text);
  bool add_fault_option(std::string_view text);

  // Full DOS path of a name as the programs pass it (cleaned first).
  DosPath resolve(std::string_view name) const;
  // Host location of a name; raises 64, 75, 76 as the name requires.
  std::filesystem::path host_path(std::string_view name) const;
  // Opens the host file of a name (at `host`, its host_path) for reading, beneath its drive's
  // folder: a regular file only, a link that leads outside is error 75. What a file number
  // has buffered for it is written first.
  HostFile read_host_file(std::string_view name, const std::filesystem::path& host);
  // Raises the injected fault of a full DOS name or device, if one is pending.
  void check_fault(std::string_view full_name) { faults_.check(full_name); }
  // Adds to an error the file of a name it was about: its full DOS name and host path, as far
  // as they can be found (devices are left out).
  void note_file(const RuntimeError& error, std::string_view name) const noexcept;
  // The same for the file open as `number`, when one is.
  void note_open_file(const RuntimeError& error, int number) const noexcept;

  // --- files by number -----------------------------------------------------------------------
  int free_file() const;  // FREEFILE; 67 when none is free
  // OPEN name FOR mode AS #number LEN = record_length (0: 128 for random files). INPUT needs an
  // existing file (53); OUTPUT empties it; APPEND, RANDOM and BINARY create a missing file.
  // A number in use is 55, and so is a file already open for writing on another number.
  void open(std::string_view name, FileMode mode, int number, std::size_t record_length = 0);
  // A number that is not open is no error. What the file has buffered is written first; should
  // that fail, the file is closed all the same and the write's error raised.
  void close(int number);
  // Forces the data written on file `number` onto the disk; no-op for devices.
  void flush(int number);
  // Closes everything; buffered output is written as far as it can be.
  void close_all();
  // Writes what the files and the printer ports have buffered (all of it, or what is buffered
  // for one host file); the first failure is raised once the rest is written. A program's
  // hand-over does it, so that the next program, or a program outside, finds every byte.
  void flush_output();
  void flush_output(const std::filesystem::path& host);
  // The host file was written other than by a file number: what the numbers read of it is
  // read again.
  void forget_blocks(const std::filesystem::path& host) { files_.forget_blocks(host); }
  bool is_open(int number) const { return files_.is_open(number); }
  const OpenFile& file(int number) const { return files_.at(number); }
  const FileTable& files() const { return files_; }

  bool eof(int number);
  std::int64_t lof(int number) const;
  std::int64_t loc(int number) const;      // random: last record; binary: last byte; else pos/128
  std::int64_t seek_of(int number) const;  // SEEK(n): next record or next byte position (from 1)
  void seek(int number, std::int64_t where);  // SEEK #n: record (random) or byte position

  // --- sequential text (text_io.cpp) ----------------------------------------------------------
  // INPUT # of one item, as text: leading blanks skipped, ends at a comma or a line end (a
  // quoted text may hold commas), terminator consumed; a line of blanks is one empty item, and
  // so is the rest of a line after its last comma; 62 past the end.
  std::string input_item(int number);
  // INPUT # of a numeric item: the item read like VAL (number_text.h), or exactly as an amount.
  double input_number(int number);
  Amount input_amount(int number);
  std::string line_input(int number);  // LINE INPUT #: CR LF, LF or CR ends a line; 62 at end
  void print(int number, std::string_view text);            // PRINT #n, text;
  void print_line(int number, std::string_view text = {});  // PRINT #n, text  (CR LF)
  // PRINT # of numbers: dos().print(n, print_number(x)) with the forms of number_text.h.
  // WRITE #n, items: the items in their WRITE forms (write_number, write_text), joined by ","
  // and ended by CR LF.
  void write_line(int number, std::span<const std::string> items);
  void tab_to(int number, int column);  // blanks up to column; past it, a new line first
  // PRINT #n, TAB(c1); t1; TAB(c2); t2; ...: each item placed as tab_to places it and the line
  // ended by CR LF, in one statement.
  void print_placed_line(int number, std::span<const PlacedText> items);
  int column(int number) const;
  void set_unlimited_width(int number);  // lines are never wrapped; checks the number

  // --- random and binary files (random_file.cpp) ---------------------------------------------
  // FIELD #n: binds the keys end to end from offset 0 (a key bound before is bound anew);
  // 50 when the widths add up to more than the record length.
  void field(int number, std::span<const FieldSpec> specs);
  const std::vector<FieldBinding>& fields(int number) const;
  std::string field_text(int number, std::string_view key) const;
  void lset(int number, std::string_view key, std::string_view value);  // left, blank-padded
  void rset(int number, std::string_view key, std::string_view value);  // right-aligned
  std::string_view record_buffer(int number) const;
  void set_record_buffer(int number, std::string_view bytes);  // cut or NUL-padded to the length
  // GET/PUT #n, record; without a record, the one after the last. Record numbers start at 1
  // (63 otherwise); a record past the end reads as NUL bytes, a partial last record reads what
  // is there; PUT past the end extends the file.
  void get(int number, std::int64_t record);
  void put(int number, std::int64_t record);
  void get(int number);
  void put(int number);
  // GET/PUT of a record image without the buffer; the image may not be longer than a record
  // (59); a shorter image is written NUL-padded to the whole record.
  void get_record(int number, std::int64_t record, std::span<char> image);
  void put_record(int number, std::int64_t record, std::string_view image);
  // Binary files: bytes at a position from 1 (63 otherwise), or at the current position.
  std::string get_bytes(int number, std::int64_t position, std::size_t count);
  void put_bytes(int number, std::int64_t position, std::string_view bytes);
  std::string get_bytes(int number, std::size_t count);
  void put_bytes(int number, std::string_view bytes);

  // --- state across program starts -----------------------------------------------------------
  DosState snapshot() const;
  // Closes what is open and reopens the recorded files; a file that cannot be reopened raises
  // its error once the others are back.
  void restore(const DosState& state);

 private:
  // Runs an operation on file `number` that the handler may retry; its errors name the file.
  template <class Op>
  auto on_file(int number, Op&& op) -> decltype(op()) {
    return retryable([&]() -> decltype(op()) {
      try {
        return op();
      } catch (const RuntimeError& error) {
        note_open_file(error, number);
        throw;
      }
    });
  }
  OpenFile& writable(int number);
  OpenFile& readable(int number);
  OpenFile& random_file(int number);
  void get_at(int number, std::int64_t record, bool next);
  void put_at(int number, std::int64_t record, bool next);
  std::string read_bytes_at(int number, std::int64_t position, std::size_t count, bool current);
  void write_bytes_at(int number, std::int64_t position, std::string_view bytes, bool current);
  void write_seq(OpenFile& f, std::string_view bytes);
  void open_one(std::string_view name, FileMode mode, int number, std::size_t record_length,
                bool truncate);

  DriveTable drives_;
  Printers printers_;
  FaultInjector faults_;
  FileTable files_;
};

Dos& dos();
void reset_dos();

// Runs an operation on the file `name`; a run-time error it raises carries that file.
template <class Op>
decltype(auto) about_file(std::string_view name, Op&& op) {
  try {
    return op();
  } catch (const RuntimeError& error) {
    dos().note_file(error, name);
    throw;
  }
}

}  // namespace ts
