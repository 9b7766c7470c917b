// The typed-variable store: the return's entered values in the typed arrays TVA..TVH of the
// shared state block (types A to H, 1 to 73 characters wide), and the binding of a form's copies
// to a random-access data file described by a layout file. The file table FILETAB of the block
// names both files per slot and records the open data file; FILESLOT is the slot that the
// routines without arguments work on. The store never writes a data record.
//
// A reader of a slot: set FILESLOT; test that FTDATA exists; LOADLAYOUT; OPENTVDATA; for each
// copy k (LOF / FTRECLEN of them) dos().get(FTCHAN, k) then UNPACKTV; CLOSETVDATA(slot) when done
// (or leave the file open for the next program), and put FILESLOT back.
//
// Slot states: closed (FTOPEN 0, FTFIELDED 0), open (-1, 0), open and bound (-1, -1). LOADLAYOUT
// moves open and bound to open, OPENTVDATA any state to open and bound, CLOSETVDATA any state to
// closed. Bad layouts raise the run time's errors: 53 for a missing layout file, 62 for a short
// one, 50 for fields wider than the record, 9 for an index outside a typed array.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace ts {

// Reads the layout file of slot FILESLOT into FTRECLEN, FTFIELDS, TVMAP and TVFIELDS (each field
// the blank template of its type, a filler as many blanks as its width); clears FTFIELDED.
void LOADLAYOUT();

// Opens the slot's data file for random access under a free file number unless FTOPEN shows it
// open (a missing file is created empty), and binds the record buffer unless FTFIELDED shows it
// bound.
void OPENTVDATA();

// Binds TVFIELDS(1..FTFIELDS) end to end to the record buffer of the slot's FTCHAN.
void FIELDTVDATA();

// Copies the fields of the record just read into the typed arrays by TVMAP; fillers and other
// letters are skipped.
void UNPACKTV();

// Closes the slot's data file when FTOPEN shows it open, clears FTOPEN and FTFIELDED, and
// deletes the data file when it exists and is empty.
void CLOSETVDATA(std::int16_t slot);

// CLOSETVDATA for slots 1 to FILECOUNT.
void CLOSEALLTV();

// The element of the typed array chosen by the first character of type ("A" to "H"), full width;
// "ERROR" for any other first character or an empty type.
std::string GETVAR(std::string_view type, std::int16_t index);

// Stores value (padded or cut to the width) when type is exactly one of "A" to "H"; otherwise
// nothing happens.
void SETVAR(std::string_view type, std::int16_t index, std::string_view value);

// The FIELD key of record-buffer field i of the store.
std::string tv_field_key(std::int64_t i);

// Whether the data file named in file-table slot `slot` exists (by the name as stored).
bool slot_file_exists(std::int16_t slot);

// The records of a slot's typed-variable file (the copies of a multi-copy form), read one by one
// into the typed values: the constructor keeps FILESLOT, selects the slot, loads its layout and
// opens its data file; `read` gets one record and unpacks it into TVA .. TVH; `close` (or the
// destructor, unless an error is on its way out) closes the data file and puts FILESLOT back.
class SlotRecords {
 public:
  explicit SlotRecords(std::int16_t slot);
  SlotRecords(const SlotRecords&) = delete;
  SlotRecords& operator=(const SlotRecords&) = delete;
  ~SlotRecords() noexcept(false);

  // Whole records in the data file (its length divided by the record length; a part record at
  // the end is not counted). A file left open by an earlier program keeps its record length: a
  // layout that now gives none has no whole records.
  std::int32_t count() const;
  void read(std::int32_t record);
  void close();

 private:
  std::int16_t slot_;
  std::int16_t kept_slot_;
  int exceptions_ = std::uncaught_exceptions();
  bool open_ = true;
};

}  // namespace ts
