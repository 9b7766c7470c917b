// Maintenance of a return's itemised lists: the calculation passes add, replace or blank their
// automatic entries of the numbered description lists, total a list, and write the list table
// back. Files: CLIENTBASE + ".OVF" and CLIENTBASE + ".LST" (formats: common/list_files.h); the
// table: LISTTAB of the shared state block.
//
// Typical use by a calculation procedure:
//   LOADLIST(2, "State income taxes", amount, -1);   // add or replace; blank it when 0
//   const Amount total = state().LISTTAB(2).LETOTAL;  // the list's fresh total
//
// A damaged chain is reported with the "List Reference Error" box; the entries past the damage
// count as absent (a new entry is linked after the last good one). An amount whose text does not
// fit the 10-character field even without decimals is the overflow error 6, raised before
// anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"

namespace ts {

// Adds the entry `description` with `amount` to list `list` (1 to 60; other numbers are ignored),
// or replaces the amount of the entry whose description matches (right-trimmed, case ignored),
// or, when the amount is 0 and `drop_zero` is non-zero, blanks that entry's description and
// amount so that its record is reused. An empty slot met first takes the entry. A new entry is
// written before it is linked into the chain. LISTTAB(list).LETOTAL := the list's new total;
// when the list got its first entry, the list table file is written (POPINP1) with that total.
void LOADLIST(std::int16_t list, std::string_view description, Amount amount,
              std::int16_t drop_zero);

// Sum over the list's entries of the first amount (column 1) or the second amount (any other
// column); blank amounts add 0; 0 for an empty list.
Amount LISTSUM(std::int16_t list, std::int16_t column);

// LISTSUM with the choice of reporting a broken chain (LOADLIST has reported it already).
Amount sum_list(std::int16_t list, std::int16_t column, bool report);

// total := LISTSUM(list, 1).
void LISTTOT(std::int16_t list, Amount& total);

// Writes LISTTAB(1..150) to the list table file, one line per list. A first-record number beyond
// the overflow file shows the "INVALID RECORD NUMBER" box and is written as " , , ".
void POPINP1();

// The automatic entries that calculation procedures keep in the return's itemised lists: adds the
// entry with this description to the list, or replaces the amount of the entry with the same
// description (matched without regard to case); an amount of 0 blanks an existing entry and adds
// none. Returns the list's new total.
Amount put_list_entry(int list, std::string_view description, Amount amount);

// What placing an entry did: whether it changed the overflow file (another amount or
// description, a blanked entry, a new record) and whether the list's chain was sound.
struct ListEntryResult {
  bool changed = false;
  bool sound = true;
};
// LOADLIST, telling what it did.
ListEntryResult load_list_entry(std::int16_t list, std::string_view description, Amount amount,
                                std::int16_t drop_zero);

// While an object of this class lives, put_list_entry called again with the list, description
// and amount of an earlier call in its life, on the list as that call left it (its table entry
// unchanged), gives that call's total without reading the list: the call would rewrite the
// bytes the entry holds. For a caller that makes the same automatic entries over and over and
// writes no list in between but through put_list_entry or LOADLIST (the Form 4562 totals run
// the income pass once per asset record). A call that changes a list or meets a damaged chain,
// and any LOADLIST, forget what was kept.
class RepeatedListEntries {
 public:
  RepeatedListEntries();
  RepeatedListEntries(const RepeatedListEntries&) = delete;
  RepeatedListEntries& operator=(const RepeatedListEntries&) = delete;
  ~RepeatedListEntries();

  struct Kept {
    std::string base;
    std::int16_t list = 0;
    std::string description;
    Amount amount;
    std::int32_t first = 0;  // the list's first record and total after the call
    Amount total;
  };

 private:
  std::vector<Kept> kept_;
  RepeatedListEntries* outer_;
  friend Amount put_list_entry(int list, std::string_view description, Amount amount);
  friend void forget_repeated_list_entries();
};

// Forgets what the innermost RepeatedListEntries keeps (nothing without one).
void forget_repeated_list_entries();

}  // namespace ts
