// Statements of a return's itemised lists, written on the current statement channel: the items of
// an input screen's lines (SUPPLIST) and the numbered lists 1 to 60 (LISTSTMT, LISTSTMT2, and a
// K-1 recipient's share of one, PRTLISTF), with the counts and single items the page loaders put
// on the forms themselves.
//
// The list file is CLIENTBASE + ".OVF", or CLIENTBASE + ".V" + STATECODE for the state part of a
// return (STATECODE not blank). Every walk of a list is guarded: it ends at a next number of 0 and
// ends a loop or a number outside the file as broken, reported with the "List Reference Error"
// box; what was read before the break is still written.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_files.h"
#include "platform/amount.h"
#include "platform/bounded_array.h"

namespace ts {

// The list file of the return part in hand.
std::string list_file_name();

// One "Itemized List" statement per line of the screen `screen` (first to last, relative to the
// screen's lines in SCRTAB; 0 = the screen's first or last line) that has items in list-table
// entry 150 - selector: titles, the items with their amounts, and a total. With a selector above
// 0 only the items of copy COPYNO count. An item whose stop flag is "N" ends its line's items.
// Writes on channel 1 (8 for a state return), reloads the list table first, and closes the channel
// at the end when it opened it; nothing matching writes nothing and leaves the channel alone.
void SUPPLIST(std::string_view screen, std::int16_t first, std::int16_t last,
              std::int16_t selector);

// What SUPPLIST reads of a screen-item chain: the trimmed screen codes of all its records, and
// the images of the records it may show, one after another in chain order.
struct ScreenChain {
  std::set<std::string, std::less<>> codes;
  std::string images;
};

// While an object of this class lives, SUPPLIST reads a list-table entry's chain once and takes
// its later statements of the same chain (same list file, entry, first record and copy) from what
// it read: for a page that writes several statements of one chain and writes no list file in
// between (the three of a K-1 page, of entry 149). A damaged chain is read again each time, so
// its box shows each time.
class KeptScreenItems {
 public:
  KeptScreenItems();
  KeptScreenItems(const KeptScreenItems&) = delete;
  KeptScreenItems& operator=(const KeptScreenItems&) = delete;
  ~KeptScreenItems();

  // copy: the copy whose items count, std::nullopt for all.
  bool holds(std::string_view list_file, int entry, std::int32_t first_record,
             std::optional<std::int16_t> copy) const;
  const ScreenChain& chain() const { return chain_; }
  void keep(std::string_view list_file, int entry, std::int32_t first_record,
            std::optional<std::int16_t> copy, ScreenChain chain);

 private:
  bool kept_ = false;
  std::string file_;
  int entry_ = 0;
  std::int32_t first_ = 0;
  std::optional<std::int16_t> copy_;
  ScreenChain chain_;
  KeptScreenItems* outer_;
};

// The statement of numbered list n on the open current channel: titles, the column heading of the
// type ("R" one amount column; "B", "A", "M", "O", "G&A" and any other two), the items rounded to
// whole units, and the totals. `type` "G&A" becomes "B" once its heading is written. `counter` is
// the number of records read. A list without a filled record writes nothing.
void LISTSTMT(std::int16_t n, std::string_view title1, std::string_view title2, std::string& type,
              std::int16_t& counter);

// The number of records of list n whose body (description and amounts) is not blank.
std::int16_t LISTCOUNT(std::int16_t n);

// Field k (1 description, 2 amount, 3 second amount) of the i-th record of list n, trimmed; empty
// for another k or a list shorter than i.
std::string LISTITEM1(std::int16_t n, std::int16_t i, std::int16_t k);

// One statement over direct items (when flag begins with "Y") and the lists whose list flag begins
// with "Y", in the layout of LISTSTMT; direct amounts are written as they are, list amounts
// rounded. Writes nothing when there is no item; otherwise the five arrays are erased afterwards.
void LISTSTMT2(std::string_view flag, Array1<std::string>& descriptions, Array1<Amount>& amounts,
               Array1<Amount>& seconds, Array1<std::string>& list_flags,
               Array1<std::int16_t>& list_numbers, std::string_view title1, std::string_view title2,
               std::string_view type, std::int16_t& counter);

// The Schedule K-1 supplemental statement of a recipient's share of numbered list n, always of
// the federal list file CLIENTBASE + ".OVF", on the open current channel: while `banner_state` is
// 1 or less the recipient's banner ("Supplemental Information For Schedule K-1", or "... For
// Grantor Letter" when TVA(1) is "G"), which raises it by 12; then the title block, each item's
// amounts times `ratio` in whole units, a rounding adjustment line when the first amounts do not
// add up to `share_total` (which the total then shows), and the totals. `type` "R" has one column
// heading; any other adds "Beginning" and "Ending". `counter` is the number of records read. A list
// without a filled record writes nothing.
void PRTLISTF(std::int16_t n, std::string_view title1, std::string_view title2,
              std::string_view address1, std::string_view address2, std::string_view type,
              std::int16_t& banner_state, std::int16_t& counter, std::string_view name,
              std::string_view number, Amount ratio, Amount share_total);

// When the channel's line count has reached `limit`: an empty line and a form-feed line, page + 1,
// and the line count back to 0.
void LISTPGBRK(std::int16_t unused1, std::int16_t& page, std::int16_t limit, std::int16_t unused2);

// The reading and the amount column shared by the statements of numbered lists (LISTSTMT,
// LISTSTMT2 and PRTLISTF).

// The records of list n of the list file `file` in chain order, through the guarded walk (a
// broken chain is reported and ends the list); none for an unset entry or a missing file.
std::vector<OVFREC> list_records(std::int16_t n, std::string_view file);

// Whether a record's description, amount or second amount is not blank.
bool has_list_values(const OVFREC& record);

// An amount in the 13 columns of the picture "###########,.", or 13 blanks when it is 0.
std::string list_amount_column(Amount a);

// No automatic line breaks on the current channel's file.
void unlimited_statement_lines();

}  // namespace ts
